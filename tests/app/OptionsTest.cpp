/*
 * Feeds argument lists to the option parser and checks the parsed fields or the error text. An
 * empty error means the list was accepted, so the tests assert that first and read the options
 * afterwards.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(OptionsTest, ParsesEveryOptionInBothForms) {
  // Mixes "--name=value" with "--name value". The seed is 2^64 - 1, which a signed 64-bit or
  // double conversion could not carry exactly; 0.015625 is 1/64, exact in binary, so plain
  // equality works.
  const auto parsed =
      App::ParseOptions({"--headless", "--frames=300", "--frame-time", "0.015625", "--seed",
                         "18446744073709551615", "--data-dir", "/tmp/d", "--screenshot=shot.PNG"});
  ASSERT_EQ(parsed.error, "");
  const App::Options& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 300);
  EXPECT_EQ(o.frameTime, 0.015625);
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.screenshot, "shot.PNG");

  const auto window = App::ParseOptions({"--seconds", "2.5"});
  ASSERT_EQ(window.error, "");
  EXPECT_FALSE(window.options.headless);
  EXPECT_EQ(window.options.seconds, 2.5);
  EXPECT_EQ(window.options.frameTime, 1.0 / 60.0);
  // An unknown option is an error even when --help follows it.
  EXPECT_TRUE(App::ParseOptions({"--bogus", "--help"}).error != "");
  EXPECT_TRUE(App::ParseOptions({"--help", "--headless"}).options.help);
}

TEST(OptionsTest, BotRunsAndCharts) {
  const auto bot = App::ParseOptions({"--headless", "--bot", "lazy", "--hours=0.5", "--report",
                                      "lazy.csv", "--chart", "c.png", "--chart-from", "a.csv"});
  ASSERT_EQ(bot.error, "");
  EXPECT_EQ(bot.options.bot, "lazy");
  EXPECT_EQ(bot.options.hours, 0.5);
  EXPECT_EQ(bot.options.report, "lazy.csv");
  EXPECT_EQ(bot.options.chart, "c.png");
  EXPECT_EQ(bot.options.chartFrom, std::vector<std::string>{"a.csv"});
  // Without --hours a bot run lasts 24 hours.
  EXPECT_EQ(App::ParseOptions({"--headless", "--bot", "careful"}).options.hours, 24);
  // A chart can be drawn from saved reports alone, with no bot and no --headless; repeating
  // --chart-from adds files instead of replacing the first.
  const auto chart =
      App::ParseOptions({"--chart", "c.png", "--chart-from", "a.csv", "--chart-from", "b.csv"});
  ASSERT_EQ(chart.error, "");
  EXPECT_EQ(chart.options.chartFrom.size(), 2u);

  // Each row pairs a refused argument list with a fragment its error must contain, so the rest of
  // the wording may change freely.
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--headless", "--bot", "greedy"}, "careful or lazy"},
      {{"--bot", "lazy"}, "headless"},
      {{"--headless", "--bot", "lazy", "--frames", "10"}, "decides the frames"},
      {{"--headless", "--bot", "lazy", "--hours", "0"}, "--hours needs"},
      {{"--headless", "--hours", "2"}, "need --bot"},
      {{"--chart", "c.png"}, "--chart-from"},
      {{"--chart-from", "a.csv"}, "needs --chart"},
      {{"--headless", "--bot", "lazy", "--chart", "c.jpg"}, ".png"},
  };
  for (const auto& [arguments, message] : refused) {
    const std::string error = App::ParseOptions(arguments).error;
    EXPECT_NE(error.find(message), std::string::npos) << arguments[0] << ": " << error;
  }
}

}  // namespace
