#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIScenarioCommands.h"
#include "platform/ui/UITestFixture.h"

namespace Platform {
namespace {

class UIScenarioCommandsTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    UIScenarioCommands::Register({
        [this](std::string name, UIScenarioCommands::Handler h) { commands[name] = std::move(h); },
        [](std::int64_t frames) { Engine::RunFrames(static_cast<int>(frames), kFrame); },
        [] { return kFrame; },
    });
  }
  std::string Run(const std::string& name, std::vector<std::string> args) {
    return commands.at(name)(args);
  }

  std::map<std::string, UIScenarioCommands::Handler> commands;
};

TEST_F(UIScenarioCommandsTest, ClickHoldExpectAndScreenshotDriveTheRealWidgets) {
  Button* buy = PlaceButton(root, "Buy", 100, 100);
  Label* count = Widgets::MakeLabel(root, "Count", "0");
  int clicks = 0, downFrames = 0;
  bool held = false;
  Subscription s1 =
      buy->onClick.Subscribe([&] { count->SetText("<b>" + std::to_string(++clicks) + "</b>"); });
  Subscription s2 = buy->onPointerDown.Subscribe([&](const PointerEventData&) { held = true; });
  Subscription s3 = buy->onPointerUp.Subscribe([&](const PointerEventData&) { held = false; });
  Engine::AddSystem(FramePhase::Update, [&] { downFrames += held ? 1 : 0; });

  EXPECT_EQ(Run("click", {"Buy"}), "");
  EXPECT_EQ(Run("expect", {"Count", "1"}), "");
  EXPECT_EQ(Run("expect", {"Count", "2"}), "Count shows \"1\", expected \"2\"");
  EXPECT_EQ(Run("hold", {"Buy", "0.5"}), "");
  EXPECT_EQ(downFrames, 32);
  EXPECT_EQ(Run("expect", {"Count", "2"}), "");
  EXPECT_EQ(Run("expect-visible", {"Buy"}), "");

  buy->gameObject()->SetActive(false);
  EXPECT_EQ(Run("expect-visible", {"Buy"}), "Buy is not visible");
  EXPECT_EQ(Run("click", {"Buy"}), "no active widget Buy");
  EXPECT_EQ(Run("hold", {"Count", "x"}), "bad number of seconds \"x\"");
  EXPECT_EQ(Run("click", {}), "usage: click NAME");

  std::string path = (std::filesystem::path(testing::TempDir()) / "scenario-shot.png").string();
  EXPECT_EQ(Run("screenshot", {path}), "");
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace Platform
