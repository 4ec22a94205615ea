#pragma once

#include <optional>
#include <vector>

namespace Core {

// The average of the last few earnings, kept in a ring of slots (one per second of
// the time frame); empty slots do not count.
class AverageEarnings {
 public:
  std::vector<std::optional<double>> earningsRecord;
  int totalEntries = 0;
  int currentEntry = 0;
  double currentTotal = 0.0;

  // A ring of that many empty slots.
  void SetupEarnings(int earningsTimeFrameInSeconds);
  // Stores the entry in the next slot, overwriting the oldest once the ring is full.
  // Ignored before SetupEarnings (no slots).
  void AddEntry(double entry);
  // Sum of the stored entries / the number of filled slots; 0 when the sum is 0.
  double GetAverage();
};

}  // namespace Core
