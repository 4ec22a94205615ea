/*
 * Turns the argument list into an Options value or a single error text. ParseOptions first reads
 * the arguments one by one, checking each value by itself, and then tests which options may stand
 * together, so their order on the command line does not matter to those tests. The options of the
 * run live in appState.options, which SetCurrentOptions overwrites and CurrentOptions hands out by
 * reference.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "UsageText.h"
#include "app/AppState.h"
#include "platform/engine/Time.h"

namespace App {

namespace {

Options& current = appState.options;

// from_chars skips no blanks and reports overflow through ec, and ptr == end refuses leftovers:
// '12x' stops at the x and fails. With an unsigned type '-1' fails too, which is how --seed
// refuses negative numbers; --frames uses a signed type and tests the range itself.
template <class T>
bool ParseInteger(const std::string& text, T& out) {
  if (text.empty() || text[0] == '+') return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// from_chars also reads 'inf' and 'nan', so isfinite has to refuse them. A negative number passes
// here and is left to the caller's range check.
bool ParseSeconds(const std::string& text, double& out) {
  if (text.empty() || text[0] == '+') return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// At least one character must precede the ending: 'a.PNG' passes, '.png' alone does not. The cast
// to unsigned char matters because tolower is undefined for negative char values.
bool EndsWithPng(const std::string& path) {
  if (path.size() < 5) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

}  // namespace

std::string UsageText() { return kUsageText; }

// Stops at the first error, with the options read so far left in the result, so callers must look
// at error before using options. A repeated option that takes a value keeps the last one, except
// --chart-from, which collects them all.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions result;
  Options& o = result.options;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only, so '--report=a=b' gives the value 'a=b'. The value is cut out
    // before name is shortened, since it comes from the same string.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    auto flag = [&]() -> bool {
      if (inlineValue) {
        result.error = "option " + name + " takes no value";
        return false;
      }
      return true;
    };
    std::string value;
    auto takeValue = [&]() -> bool {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < arguments.size()) {
        // The next argument is taken whatever it looks like, so '--seconds -1' reaches the range
        // check; ++i keeps the loop from reading it again as an option.
        value = arguments[++i];
      } else {
        result.error = "option " + name + " needs a value";
        return false;
      }
      return true;
    };

    if (name == "--help" || name == "-h") {
      if (!flag()) return result;
      // Reading goes on, so a bad option after --help is still an error.
      o.help = true;
    } else if (name == "--headless") {
      if (!flag()) return result;
      o.headless = true;
    } else if (name == "--frames") {
      if (!takeValue()) return result;
      std::int64_t n = 0;
      if (!ParseInteger(value, n) || n < 0 || n > Platform::Time::kMaxFrames) {
        return fail("--frames needs a whole number from 0 to " +
                    std::to_string(Platform::Time::kMaxFrames) + ", not '" + value + "'");
      }
      o.frames = n;
    } else if (name == "--seconds") {
      if (!takeValue()) return result;
      double s = 0;
      if (!ParseSeconds(value, s) || s < 0)
        return fail("--seconds needs a number of seconds >= 0, not '" + value + "'");
      o.seconds = s;
    } else if (name == "--frame-time") {
      if (!takeValue()) return result;
      double s = 0;
      if (!ParseSeconds(value, s) || s <= 0 || s > 10) {
        return fail("--frame-time needs a number of seconds above 0 and at most 10, not '" + value +
                    "'");
      }
      o.frameTime = s;
      // Kept apart from the value, so that spelling out the default frame time still counts as
      // giving it.
      o.frameTimeGiven = true;
    } else if (name == "--seed") {
      if (!takeValue()) return result;
      std::uint64_t n = 0;
      if (!ParseInteger(value, n))
        return fail("--seed needs a whole number >= 0, not '" + value + "'");
      o.seed = n;
    } else if (name == "--data-dir") {
      if (!takeValue()) return result;
      if (value.empty()) return fail("--data-dir needs a folder");
      o.dataDir = value;
    } else if (name == "--scenario") {
      if (!takeValue()) return result;
      if (value.empty()) return fail("--scenario needs a file");
      o.scenario = value;
    } else if (name == "--screenshot") {
      if (!takeValue()) return result;
      if (!EndsWithPng(value))
        return fail("--screenshot needs a file name ending in .png, not '" + value + "'");
      o.screenshot = value;
    } else if (name == "--bot") {
      if (!takeValue()) return result;
      if (value != "careful" && value != "lazy")
        return fail("--bot needs a strategy, careful or lazy, not '" + value + "'");
      o.bot = value;
    } else if (name == "--hours") {
      if (!takeValue()) return result;
      double h = 0;
      if (!ParseSeconds(value, h) || h <= 0 || h > 1000)
        return fail("--hours needs a number of hours above 0 and at most 1000, not '" + value +
                    "'");
      o.hours = h;
      o.hoursGiven = true;
    } else if (name == "--report") {
      if (!takeValue()) return result;
      if (value.empty()) return fail("--report needs a file");
      o.report = value;
    } else if (name == "--chart") {
      if (!takeValue()) return result;
      if (!EndsWithPng(value))
        return fail("--chart needs a file name ending in .png, not '" + value + "'");
      o.chart = value;
    } else if (name == "--chart-from") {
      if (!takeValue()) return result;
      if (value.empty()) return fail("--chart-from needs a file");
      o.chartFrom.push_back(value);
    } else {
      return fail("unknown option '" + arguments[i] + "'");
    }
  }
  if (o.help) return result;
  // Both are optionals, so '--frames 0' counts as given.
  if (o.frames && o.seconds) return fail("give --frames or --seconds, not both");
  // Has to wait until all arguments are read, because --frame-time may come after --seconds. A
  // negative result is taken as more than kMaxFrames.
  if (o.seconds && Platform::Time::FramesCovering(*o.seconds, o.frameTime) < 0) {
    return fail("--seconds is more than " + std::to_string(Platform::Time::kMaxFrames) +
                " frames at the frame time");
  }
  if (!o.headless && o.frameTimeGiven)
    return fail("--frame-time is for headless runs (add --headless)");
  if (!o.headless && !o.scenario.empty())
    return fail("--scenario is for headless runs (add --headless)");
  if (!o.scenario.empty() && (o.frames || o.seconds)) {
    return fail("--scenario decides the frames itself; drop --frames/--seconds");
  }
  if (!o.bot.empty()) {
    if (!o.headless) return fail("--bot is for headless runs (add --headless)");
    if (!o.scenario.empty() || o.frames || o.seconds)
      return fail("--bot decides the frames itself (--hours); drop --scenario/--frames/--seconds");
  } else {
    if (o.hoursGiven || !o.report.empty()) return fail("--hours and --report need --bot");
    if (!o.chartFrom.empty() && o.chart.empty()) return fail("--chart-from needs --chart");
    if (!o.chart.empty() && o.chartFrom.empty())
      return fail("--chart without --bot draws the reports of --chart-from; give one");
  }
  return result;
}

const Options& CurrentOptions() { return current; }

void SetCurrentOptions(const Options& options) { current = options; }

}  // namespace App
