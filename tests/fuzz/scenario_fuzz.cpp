// The scenario language: lines split into words (blanks, quotes, escapes, comments)
// and run as commands, here commands that only take their words. Every line that
// splits must split again into the same words once those are written back quoted.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScenarioRunner.h"
#include "support/FuzzCheck.h"

namespace {

std::string Quoted(const std::string& word) {
  std::string out = "\"";
  for (const char c : word) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

bool registered = false;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!registered) {
    // Commands that run no frames: the language is under test, not the game.
    const auto takeWords = [](const std::vector<std::string>& words) {
      return words.size() > 3 ? std::string("too many words") : std::string();
    };
    for (const char* name : {"frames", "seconds", "click", "expect", "save"}) {
      App::ScenarioRunner::RegisterCommand(name, takeWords);
    }
    registered = true;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  App::ScenarioRunner::Run(text, "fuzz");

  std::size_t start = 0;
  std::vector<std::string> words, again;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!App::ScenarioRunner::SplitLine(line, words).empty()) continue;
    std::string written;
    for (const std::string& word : words) written += Quoted(word) + " ";
    if (!App::ScenarioRunner::SplitLine(written, again).empty() || again != words) {
      FuzzSupport::Broken("a split line splits differently once written back");
    }
  }
  return 0;
}
