#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace App::Bot {

// One ended round as the player bot saw it.
struct RoundRecord {
  std::int64_t round = 0;     // 1 for the first round of the run
  double hours = 0;           // hours played when the round ended
  int tier = 0;               // the tier the round was played in
  int highestTier = 0;        // the highest tier unlocked after the round
  double survived = 0;        // seconds survived
  double played = 0;          // seconds of frame time the round took (rushing counts more)
  double longest = 0;         // longest time of the round's tier after the round
  double creditsEarned = 0;   // credits the round paid, round-over bonus included
  double creditsPerHour = 0;  // those credits over the hours since the last round ended
  double creditLevels = 0;    // credit-bought levels owned, all lines
  double cashLevels = 0;      // levels bought with cash in this round
  double researchLevels = 0;  // research levels finished, all lines
  int cards = 0;              // manager cards held (owned and equipped)
  double gems = 0;
  double rods = 0;
  double electricity = 0;  // banked
  bool newLongest = false;
};

// A report file that cannot be read or written; the message names the file.
class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The progression of one strategy over a span of play: one row per round, written as
// CSV, plus the figures read off it (when each tier was reached, the longest run of
// rounds without a new longest time).
class ProgressionReport {
 public:
  // Rounds in a row without a new longest time of their tier that count as a stall.
  static constexpr int kStallRounds = 10;

  explicit ProgressionReport(std::string strategy = {}) : strategy_(std::move(strategy)) {}

  const std::string& strategy() const { return strategy_; }
  const std::vector<RoundRecord>& rounds() const { return rounds_; }
  void Add(const RoundRecord& record) { rounds_.push_back(record); }

  // Hours played when `tier` was first unlocked (the end of the round that earned
  // it); nothing when it never was in this report.
  std::optional<double> HoursToTier(int tier) const;
  // The most rounds in a row, among those played before `beforeTier` was unlocked (all
  // rounds when it never was), without a new longest time; a tier change starts a new
  // count, since its first round always sets one.
  int LongestDrought(int beforeTier) const;
  // True when LongestDrought(beforeTier) reaches kStallRounds.
  bool Stalled(int beforeTier) const { return LongestDrought(beforeTier) >= kStallRounds; }

  // CSV with a header row; the strategy is the first column of every row.
  std::string ToCsv() const;
  void WriteCsv(const std::string& path) const;
  // Reads a file that WriteCsv wrote. Throws ReportError.
  static ProgressionReport ReadCsv(const std::string& path);
  static ProgressionReport ParseCsv(const std::string& text, const std::string& origin);

  // A few lines for the terminal: rounds, hours, tiers reached, droughts.
  std::string Summary() const;

 private:
  std::string strategy_;
  std::vector<RoundRecord> rounds_;
};

}  // namespace App::Bot
