#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(OptionsTest, ParsesEveryOptionInBothForms) {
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
  EXPECT_TRUE(App::ParseOptions({"--bogus", "--help"}).error != "");
  EXPECT_TRUE(App::ParseOptions({"--help", "--headless"}).options.help);
}

}  // namespace
