/*
 * Holds the rounds of one strategy, answers questions about its progress and converts it to and
 * from CSV. ToCsv and ParseCsv mirror each other: the header, the array of cells written and the
 * indices read all fix the same column order, so they must change together. Reading stops with a
 * ReportError at the first row that does not fit. The queries walk the rounds in stored order and
 * take it to be the order of play.
 */
#include "app/bot/ProgressionReport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace App::Bot {

namespace {

// Written as the first row and compared in full when reading, so renaming a column makes existing
// files unreadable.
constexpr const char* kHeader =
    "strategy,round,hours,tier,highest_tier,survived_s,played_s,longest_s,credits_earned,"
    "credits_per_hour,credit_levels,cash_levels,research_levels,cards,gems,rods,electricity,"
    "new_longest";
// Must equal the number of names in the header.
constexpr std::size_t kColumns = 18;

std::string Number(double value) {
  char text[40];
  // Keeps ten significant digits, so longer fractions come back slightly rounded.
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// The views point into the caller's line and are valid only while it stays unchanged. Empty cells
// are kept, so "a,,b" gives three. There is no quoting, so a strategy name cannot contain a comma.
std::vector<std::string_view> SplitRow(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    cells.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}

double ParseNumber(std::string_view cell, const std::string& where) {
  double value = 0;
  const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The whole cell must be consumed: "12x", " 12" and an empty cell are all rejected.
  if (ec != std::errc() || end != cell.data() + cell.size()) {
    throw ReportError(where + ": '" + std::string(cell) + "' is not a number");
  }
  return value;
}

std::string Hours(double hours) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f h", hours);
  return text;
}

}  // namespace

// Gives the end of the first round whose highest tier is at least the one asked for, so a jump
// from 0 to 2 gives tiers 1 and 2 the same time.
std::optional<double> ProgressionReport::HoursToTier(int tier) const {
  if (tier <= 0) return 0.0;
  for (const RoundRecord& r : rounds_) {
    if (r.highestTier >= tier) return r.hours;
  }
  return std::nullopt;
}

// Counts consecutive rounds without a new longest time, starting afresh when the tier played
// changes. On one tier, the flags yes, no, no, yes, no give 2.
int ProgressionReport::LongestDrought(int beforeTier) const {
  int longest = 0;
  int current = 0;
  int tier = -1;
  for (const RoundRecord& r : rounds_) {
    if (r.tier != tier) {
      tier = r.tier;
      current = 0;
    }
    current = r.newLongest ? 0 : current + 1;
    longest = std::max(longest, current);
    // Checked after counting, so the round that reaches the tier is included. If it is never
    // reached, the whole report counts.
    if (r.highestTier >= beforeTier) break;
  }
  return longest;
}

std::string ProgressionReport::ToCsv() const {
  std::string out = kHeader;
  out += '\n';
  for (const RoundRecord& r : rounds_) {
    // Same order as the header, without its first and last columns, which are added separately
    // below.
    const double cells[] = {double(r.round),  r.hours,        double(r.tier), double(r.highestTier),
                            r.survived,       r.played,       r.longest,      r.creditsEarned,
                            r.creditsPerHour, r.creditLevels, r.cashLevels,   r.researchLevels,
                            double(r.cards),  r.gems,         r.rods,         r.electricity};
    out += strategy_;
    for (double cell : cells) out += ',' + Number(cell);
    out += r.newLongest ? ",1\n" : ",0\n";
  }
  return out;
}

void ProgressionReport::WriteCsv(const std::string& path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << ToCsv();
  // Closing flushes the buffer, so a write that fails only at this point still shows in the check
  // that follows.
  file.close();
  if (!file) throw ReportError(path + ": cannot write the report");
}

ProgressionReport ProgressionReport::ReadCsv(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ReportError(path + ": cannot read the report");
  std::ostringstream text;
  text << file.rdbuf();
  return ParseCsv(text.str(), path);
}

ProgressionReport ProgressionReport::ParseCsv(const std::string& text, const std::string& origin) {
  std::istringstream lines(text);
  std::string line;
  // Data is read in binary, so a file with carriage returns before its line feeds fails here, as
  // does an empty file.
  if (!std::getline(lines, line) || line != kHeader) {
    throw ReportError(origin + ": not a progression report (the header row differs)");
  }
  ProgressionReport report;
  bool first = true;
  for (int number = 2; std::getline(lines, line); ++number) {
    if (line.empty()) continue;
    const std::string where = origin + ":" + std::to_string(number);
    const std::vector<std::string_view> cells = SplitRow(line);
    if (cells.size() != kColumns) {
      throw ReportError(where + ": " + std::to_string(cells.size()) + " columns, not " +
                        std::to_string(kColumns));
    }
    // The first data row sets the strategy and later rows must repeat it.
    if (first) {
      report.strategy_ = std::string(cells[0]);
      first = false;
    } else if (cells[0] != report.strategy_) {
      throw ReportError(where + ": a second strategy '" + std::string(cells[0]) + "'");
    }
    double v[kColumns - 1];
    // The strategy cell is skipped, so header column i lands in v[i - 1] and v[0] is the round
    // number.
    for (std::size_t i = 1; i < kColumns; ++i) v[i - 1] = ParseNumber(cells[i], where);
    RoundRecord r;
    r.round = static_cast<std::int64_t>(v[0]);
    r.hours = v[1];
    r.tier = static_cast<int>(v[2]);
    r.highestTier = static_cast<int>(v[3]);
    r.survived = v[4];
    r.played = v[5];
    r.longest = v[6];
    r.creditsEarned = v[7];
    r.creditsPerHour = v[8];
    r.creditLevels = v[9];
    r.cashLevels = v[10];
    r.researchLevels = v[11];
    r.cards = static_cast<int>(v[12]);
    r.gems = v[13];
    r.rods = v[14];
    r.electricity = v[15];
    r.newLongest = v[16] != 0;
    report.rounds_.push_back(r);
  }
  return report;
}

std::string ProgressionReport::Summary() const {
  std::string out = strategy_ + ": " + std::to_string(rounds_.size()) + " rounds";
  if (!rounds_.empty()) out += " in " + Hours(rounds_.back().hours);
  out += '\n';
  for (int tier = 1; tier <= 3; ++tier) {
    const std::optional<double> at = HoursToTier(tier);
    out += "  tier " + std::to_string(tier) + ": " + (at ? "after " + Hours(*at) : "not reached");
    // For a tier not reached, this figure covers all rounds so far.
    out += "; most rounds in a row without a new longest time before it: " +
           std::to_string(LongestDrought(tier)) + '\n';
  }
  return out;
}

}  // namespace App::Bot
