/*
 * Averages recent earnings in a fixed ring: SetupEarnings sizes it, AddEntry fills it, and
 * GetAverage sums it anew on each call.
 */
#include "core/utilities/AverageEarnings.h"

#include <algorithm>

namespace Core {

void AverageEarnings::SetupEarnings(int earningsTimeFrameInSeconds) {
  totalEntries = std::max(0, earningsTimeFrameInSeconds);
  earningsRecord.assign(static_cast<std::size_t>(totalEntries), std::nullopt);
  currentEntry = 0;
  currentTotal = 0.0;
}

void AverageEarnings::AddEntry(double entry) {
  if (earningsRecord.empty()) return;
  // Wraps only when the next entry arrives, so currentEntry can equal totalEntries between calls.
  if (currentEntry >= totalEntries) currentEntry = 0;
  earningsRecord[static_cast<std::size_t>(currentEntry)] = entry;
  ++currentEntry;
}

double AverageEarnings::GetAverage() {
  currentTotal = 0.0;
  int filled = 0;
  for (const auto& slot : earningsRecord) {
    if (!slot) continue;
    currentTotal += *slot;
    ++filled;
  }
  // Also keeps an unfilled ring from dividing by zero.
  if (currentTotal == 0.0) return 0.0;
  return currentTotal / filled;
}

}  // namespace Core
