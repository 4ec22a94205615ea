/*
 * Runs scenario text line by line: Run cuts out a line, SplitLine breaks it into words, and the
 * handler stored under the first word gets the rest. The handlers and the frame time sit in one
 * State shared by the whole process, filled with the built-ins on first use. Frames go through one
 * helper that looks for a quit before each of them, so a built-in cut short still reports success
 * and Run ends without an error.
 */
#include "app/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <map>

#include "app/QuitSignal.h"
#include "platform/FileInput.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace App {

namespace {

// std::less<> lets the map be searched with a string_view without building a string first.
struct State {
  std::map<std::string, ScenarioRunner::Handler, std::less<>> commands;
  double frameTime = 1.0 / 60.0;
};

State& state() {
  static State instance;
  return instance;
}

// The largest scenario file read: far beyond any script, small enough to hold.
constexpr std::size_t kMaxScenarioBytes = 16u << 20;

// The whole text must be the number: '10x' leaves ptr before end and fails. The upper limit is the
// same one that --frames has.
bool ParseCount(const std::string& text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end && out >= 0 &&
         out <= Platform::Time::kMaxFrames;
}

// One frame of the run, unless it is to end: a quit signal (SIGINT, SIGTERM) asks
// the application to quit first. False when no frame was run.
bool RunFrameUnlessQuitting() {
  if (QuitSignalReceived()) Platform::Application::Quit();
  if (Platform::Application::quitRequested()) return false;
  Platform::Engine::RunFrame(state().frameTime);
  return true;
}

bool ParseSeconds(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

// Writes by name, so it would replace commands already stored as 'frames' or 'seconds'; callers
// run it only on an empty map.
void AddBuiltIns() {
  State& s = state();
  s.commands["frames"] = [](const std::vector<std::string>& args) -> std::string {
    std::int64_t n = 0;
    if (args.size() != 1 || !ParseCount(args[0], n)) {
      return "frames needs one whole number from 0 to " +
             std::to_string(Platform::Time::kMaxFrames);
    }
    ScenarioRunner::StepFrames(n);
    return {};
  };
  s.commands["seconds"] = [](const std::vector<std::string>& args) -> std::string {
    double seconds = 0;
    // A negative frame count means too many frames, so this test also bounds the loop below.
    if (args.size() != 1 || !ParseSeconds(args[0], seconds) ||
        Platform::Time::FramesCovering(seconds, state().frameTime) < 0) {
      return "seconds needs one number >= 0 of at most " +
             std::to_string(Platform::Time::kMaxFrames) + " frames";
    }
    // The end is fixed once from the clock: at 2.0 s, 'seconds 1.5' runs until 3.5 s, and 'seconds
    // 0' runs no frame.
    const double end = Platform::Time::unscaledTime() + seconds;
    // A small allowance so that, for example, 1 s at 1/60 s is 60 frames.
    while (Platform::Time::unscaledTime() + 1e-9 < end && RunFrameUnlessQuitting()) {
    }
    return {};
  };
}

}  // namespace

// The built-ins go in first, so a command registered under one of their names replaces it instead
// of being overwritten later.
void ScenarioRunner::RegisterCommand(std::string name, Handler handler) {
  if (state().commands.empty()) AddBuiltIns();
  state().commands[std::move(name)] = std::move(handler);
}

bool ScenarioRunner::HasCommand(std::string_view name) {
  if (state().commands.empty()) AddBuiltIns();
  return state().commands.find(name) != state().commands.end();
}

// Clears `words` first; after an error it holds the words read before the bad one.
std::string ScenarioRunner::SplitLine(std::string_view line, std::vector<std::string>& words) {
  words.clear();
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    // Tested only where a word starts, so 'a#b' stays one word.
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    // A pair of quotes with nothing between them gives an empty word, which still counts as an
    // argument.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          word += c;
          continue;
        }
        if (i >= line.size()) return "a backslash ends the line inside a quoted word";
        const char e = line[i++];
        switch (e) {
          case '"':
            word += '"';
            break;
          case '\\':
            word += '\\';
            break;
          case 'n':
            word += '\n';
            break;
          case 't':
            word += '\t';
            break;
          default:
            return std::string("unknown escape \\") + e + " in a quoted word";
        }
      }
      if (!closed) return "a quoted word is not closed";
      // Refuses '"a"b', which would otherwise split into two words without a blank.
      if (i < line.size() && !blank(line[i])) return "a quoted word must be followed by a blank";
    } else {
      while (i < line.size() && !blank(line[i])) {
        if (line[i] == '"') return "a quote inside a word; quote the whole word";
        word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return {};
}

std::string ScenarioRunner::Run(std::string_view text, const std::string& sourceName) {
  if (state().commands.empty()) AddBuiltIns();
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  std::vector<std::string> words;
  while (start <= text.size()) {
    // The last line may lack a newline: find then gives npos, and min turns it into the end of the
    // text. For 'a\nb' the lines end at 1 and 3.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    start = end + 1;
    const auto where = [&] { return sourceName + ":" + std::to_string(lineNumber) + ": "; };
    if (std::string error = SplitLine(line, words); !error.empty()) return where() + error;
    if (words.empty()) {
      // Blank lines skip the end test at the bottom of the loop, so it is made here as well.
      if (end == text.size()) break;
      continue;
    }
    if (QuitSignalReceived()) {
      Platform::Application::Quit();
      break;
    }
    auto it = state().commands.find(words.front());
    if (it == state().commands.end()) return where() + "unknown command '" + words.front() + "'";
    // The copy keeps the running handler alive even if the command registers a new one under its
    // own name.
    const Handler handler = it->second;  // a command may register commands
    std::string error;
    try {
      error = handler(std::vector<std::string>(words.begin() + 1, words.end()));
    } catch (const std::exception& e) {
      // An exception becomes an ordinary error text, so it is reported with the line it came from.
      error = std::string("command failed: ") + e.what();
    }
    // A command cut short by a quit signal ends the run as the signal ends any run.
    if (QuitSignalReceived()) {
      Platform::Application::Quit();
      break;
    }
    // Comes after the signal test, so an error from an interrupted command is dropped and the run
    // does not count as failed.
    if (!error.empty()) return where() + error;
    if (Platform::Application::quitRequested() || end == text.size()) break;
  }
  return {};
}

std::string ScenarioRunner::RunFile(const std::string& path) {
  // A pipe is fine (a scenario fed from another program); a folder is not.
  const Platform::FileInput input = Platform::FileInput::Read(
      path, kMaxScenarioBytes, Platform::FileInput::Accept::AnythingButFolders);
  if (!input.Ok()) return path + ": cannot read the scenario: " + input.reason;
  return Run(input.bytes, path);
}

void ScenarioRunner::SetFrameTime(double seconds) { state().frameTime = seconds; }

double ScenarioRunner::frameTime() { return state().frameTime; }

// A count of zero or less runs nothing.
void ScenarioRunner::StepFrames(std::int64_t count) {
  for (std::int64_t i = 0; i < count && RunFrameUnlessQuitting(); ++i) {
  }
}

// Also sets the frame time back to 1/60 s, so a caller that needs another one must set it again.
void ScenarioRunner::Reset() {
  state() = State{};
  AddBuiltIns();
}

}  // namespace App
