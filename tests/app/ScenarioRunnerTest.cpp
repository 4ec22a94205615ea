/*
 * Runs small scenario texts through the runner and checks word splitting, command dispatch, frame
 * counting and error text. Errors travel as strings: an empty one means success, both from a
 * command and from the runner. Commands live in static state shared between runs, which is why
 * Reset is tested too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScenarioRunner.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

namespace {

using App::ScenarioRunner;
using ::testing::ElementsAre;

TEST(ScenarioRunnerTest, SplitsWordsQuotesEscapesAndComments) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // A '#' starts a comment outside quotes but is plain text inside them; "" gives an empty word,
  // and a trailing carriage return is dropped like other white space.
  const std::vector<Case> cases = {
      {"", {}},
      {"   # only a comment", {}},
      {"click Footer/Research", {"click", "Footer/Research"}},
      {"expect  Label \"Hello, world\"  ", {"expect", "Label", "Hello, world"}},
      {R"(say "a \"quoted\" \\ word\n" "")", {"say", "a \"quoted\" \\ word\n", ""}},
      {"frames 3 # then a comment", {"frames", "3"}},
      {"expect X \"#1\"", {"expect", "X", "#1"}},
      {"a\tb\r", {"a", "b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words;
    EXPECT_EQ(ScenarioRunner::SplitLine(c.line, words), "") << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
  // In order: an unclosed quote, an unknown escape, text straight after a closing quote, a quote
  // inside a bare word, and a backslash that escapes the last quote.
  for (const char* bad : {"x \"open", "x \"bad \\q\"", "x \"a\"b", "x a\"b", "x \"end\\"}) {
    std::vector<std::string> words;
    EXPECT_NE(ScenarioRunner::SplitLine(bad, words), "") << bad;
  }
}

TEST(ScenarioRunnerTest, RegisteredCommandsGetParsedArgumentsAndFailuresNameTheLine) {
  std::vector<std::vector<std::string>> calls;
  ScenarioRunner::RegisterCommand("click", [&](const std::vector<std::string>& args) {
    calls.push_back(args);
    return args.empty() ? std::string("click needs a name") : std::string();
  });
  // At 1/64 s a frame, "seconds 1" takes 64 frames; with "frames 2" before it the count reaches
  // 66.
  ScenarioRunner::SetFrameTime(1.0 / 64.0);
  EXPECT_EQ(ScenarioRunner::Run("frames 2\nclick \"Main Menu/Start\"\nseconds 1\n", "s.txt"), "");
  EXPECT_EQ(Platform::Time::frameCount(), 66);
  EXPECT_THAT(calls, ElementsAre(ElementsAre("Main Menu/Start")));
  EXPECT_EQ(ScenarioRunner::Run("frames 1\n\nclick\nframes 5", "s.txt"),
            "s.txt:3: click needs a name");
  EXPECT_EQ(Platform::Time::frameCount(), 67);  // stopped at the failing line
  EXPECT_EQ(ScenarioRunner::Run("frames 1\r\njump", "t"), "t:2: unknown command 'jump'");
}

TEST(ScenarioRunnerTest, AQuitRequestEndsTheScenarioAndResetKeepsOnlyTheBuiltIns) {
  ScenarioRunner::RegisterCommand("quit", [](const std::vector<std::string>&) {
    Platform::Application::Quit();
    return std::string();
  });
  // The unknown command would give an error if it ran, so the empty result proves that the run
  // stopped at the quit.
  EXPECT_EQ(ScenarioRunner::Run("quit\nunknown-but-never-reached", "q"), "");
  ScenarioRunner::Reset();
  EXPECT_FALSE(ScenarioRunner::HasCommand("quit"));
  EXPECT_TRUE(ScenarioRunner::HasCommand("frames"));
  EXPECT_TRUE(ScenarioRunner::HasCommand("seconds"));
}

}  // namespace
