#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// Runs a headless scenario: a text file with one command per line. Blank lines and
// comments (from a '#' that starts a word, outside quotes, to the end of the line)
// are skipped. Words are separated by blanks; a double-quoted word may hold blanks
// and the escapes \" \\ \n \t. Built-in commands:
//   frames N    run N frames at the run's frame time
//   seconds S   run frames until S more seconds of frame time have passed
// Other modules add theirs with RegisterCommand, from the game's bootstrap
// (App::RegisterGame), not at static initialisation: the registry is reset, back
// to the built-ins, between tests. A quit signal (SIGINT, SIGTERM) ends the run
// between commands and inside any command that loops (each checks
// QuitSignalReceived, or steps frames through StepFrames, which does), as it ends
// any headless run.
class ScenarioRunner {
 public:
  // Gets the words after the command name; returns an empty string on success or
  // what went wrong.
  using Handler = std::function<std::string(const std::vector<std::string>& arguments)>;

  static void RegisterCommand(std::string name, Handler handler);
  static bool HasCommand(std::string_view name);

  // Splits a line into words (see above). Returns an error text for a bad line.
  static std::string SplitLine(std::string_view line, std::vector<std::string>& words);

  // Runs every command of `text` in order and stops at the first failure. Returns an
  // empty string, or "NAME:LINE: message" with `sourceName` as NAME.
  static std::string Run(std::string_view text, const std::string& sourceName);
  // The same for a file; a file that cannot be read gives "FILE: cannot read ...".
  static std::string RunFile(const std::string& path);

  // The frame time of the run's frames (the driver sets it), and a helper for
  // commands that step frames themselves. Frames stop early once the application
  // asked to quit.
  static void SetFrameTime(double seconds);
  static double frameTime();
  static void StepFrames(std::int64_t count);

  static void Reset();
};

}  // namespace App
