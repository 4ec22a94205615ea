#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

// The command line of `ovrelux`.
struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  double frameTime = 1.0 / 60.0;  // headless only
  bool frameTimeGiven = false;
  std::optional<std::uint64_t> seed;
  std::string dataDir;     // empty: the default folder
  std::string scenario;    // headless only
  std::string screenshot;  // a .png file written after the last frame
  std::string bot;         // headless only: a player bot's strategy
  double hours = 24;       // hours of play of a bot run
  bool hoursGiven = false;
  std::string report;                  // the bot's progression report (.csv)
  std::string chart;                   // the progression chart (.png)
  std::vector<std::string> chartFrom;  // reports drawn into the chart
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is valid
};

// Parses the arguments after the program name. Accepts "--name value" and
// "--name=value".
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();

// The options of this run, set by main (defaults elsewhere, e.g. in tests).
const Options& CurrentOptions();
void SetCurrentOptions(const Options& options);

}  // namespace App
