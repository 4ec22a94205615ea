/*
 * Drives the UI scenario commands against real widgets, without a scenario script. Each test
 * starts with the fixture registering the commands, which puts their handlers into a map, and Run
 * then calls one by name with its arguments. A handler answers with an empty string on success and
 * with the full error text otherwise, so the tests compare whole messages. Frames advance in steps
 * of kFrame, which makes durations exact frame counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>

#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIScenarioCommands.h"
#include "platform/ui/UITestFixture.h"

namespace Platform {
namespace {

class UIScenarioCommandsTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The three callbacks stand in for the host: the first stores each handler under its name, the
    // second runs the frames a command asks for, the third tells it how long a frame is.
    UIScenarioCommands::Register({
        [this](std::string name, UIScenarioCommands::Handler h) { commands[name] = std::move(h); },
        [](std::int64_t frames) { Engine::RunFrames(static_cast<int>(frames), kFrame); },
        [] { return kFrame; },
    });
  }
  std::string Run(const std::string& name, std::vector<std::string> args) {
    // An unregistered name makes at() throw, so a misspelt command fails the test instead of
    // adding an empty handler.
    return commands.at(name)(args);
  }

  std::map<std::string, UIScenarioCommands::Handler> commands;
};

TEST_F(UIScenarioCommandsTest, ClickHoldExpectAndScreenshotDriveTheRealWidgets) {
  Button* buy = PlaceButton(root, "Buy", 100, 100);
  Label* count = Widgets::MakeLabel(root, "Count", "0");
  int clicks = 0, downFrames = 0;
  bool held = false;
  // The label gets "<b>1</b>" but "expect" is given "1": the command compares the text without its
  // markup.
  Subscription s1 =
      buy->onClick.Subscribe([&] { count->SetText("<b>" + std::to_string(++clicks) + "</b>"); });
  Subscription s2 = buy->onPointerDown.Subscribe([&](const PointerEventData&) { held = true; });
  Subscription s3 = buy->onPointerUp.Subscribe([&](const PointerEventData&) { held = false; });
  Engine::AddSystem(FramePhase::Update, [&] { downFrames += held ? 1 : 0; });

  EXPECT_EQ(Run("click", {"Buy"}), "");
  EXPECT_EQ(Run("expect", {"Count", "1"}), "");
  EXPECT_EQ(Run("expect", {"Count", "2"}), "Count shows \"1\", expected \"2\"");
  EXPECT_EQ(Run("hold", {"Buy", "0.5"}), "");
  // 0.5 s at 1/64 s a frame is 32 frames. The counter is not reset after the click above, so this
  // is the total of both commands.
  EXPECT_EQ(downFrames, 32);
  // A hold ends in a click as well, hence the second count.
  EXPECT_EQ(Run("expect", {"Count", "2"}), "");
  EXPECT_EQ(Run("expect-visible", {"Buy"}), "");

  buy->gameObject()->SetActive(false);
  EXPECT_EQ(Run("expect-visible", {"Buy"}), "Buy is not visible");
  EXPECT_EQ(Run("click", {"Buy"}), "no active widget Buy");
  // Count is still active, so the number is the only thing wrong here.
  EXPECT_EQ(Run("hold", {"Count", "x"}), "bad number of seconds \"x\"");
  EXPECT_EQ(Run("click", {}), "usage: click NAME");

  std::string path = (std::filesystem::path(testing::TempDir()) / "scenario-shot.png").string();
  EXPECT_EQ(Run("screenshot", {path}), "");
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(UIScenarioCommandsTest, TypeFillsATextFieldAndBackPressesTheBackKey) {
  TextInput* field = Widgets::MakeTextInput(root, "Field", "");
  Widgets::RectOf(field->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {600, 120});
  bool back = false;
  // Latched, so a press seen in just one of the command's frames is still known afterwards.
  Engine::AddSystem(FramePhase::Update, [&] { back = back || Input::backPressed(); });
  EXPECT_EQ(Run("type", {"Field", "a@b.c"}), "");
  EXPECT_EQ(field->text(), "a@b.c");
  EXPECT_FALSE(field->isFocused()) << "Enter ends the edit";
  EXPECT_FALSE(back);
  EXPECT_EQ(Run("back", {}), "");
  EXPECT_TRUE(back);
  EXPECT_EQ(Run("type", {"Field"}), "usage: type NAME \"TEXT\"");
}

TEST_F(UIScenarioCommandsTest, ScrollTurnsTheWheelOverAList) {
  ScrollList* list = Widgets::MakeScrollList(root, "List");
  Widgets::RectOf(list->gameObject())->Stretch(0, 200, 0, 1220);
  // Ten entries of 150 units have to be taller than the list, otherwise the offset could not leave
  // 0.
  for (int i = 0; i < 10; ++i) {
    Button* b = Widgets::MakeButton(list->content->gameObject(), "Entry" + std::to_string(i), "x");
    Widgets::RectOf(b->gameObject())->sizeDelta = {0, 150};
  }
  Engine::RunFrames(1, kFrame);

  EXPECT_EQ(Run("scroll", {"List", "1"}), "");
  EXPECT_GT(list->scrollOffset(), 0.0f);
  // Far more steps than the content has room for: the offset stops at the maximum, and on the way
  // back at 0.
  EXPECT_EQ(Run("scroll", {"List", "100"}), "");
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->MaxOffset());
  EXPECT_EQ(Run("scroll", {"List", "-100"}), "");
  EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);

  EXPECT_EQ(Run("scroll", {"List", "down"}), "bad number of wheel steps \"down\"");
  EXPECT_EQ(Run("scroll", {"Nowhere", "1"}), "no active widget Nowhere");
  EXPECT_EQ(Run("scroll", {"List"}), "usage: scroll NAME STEPS");
}

TEST_F(UIScenarioCommandsTest, WindowSizeResizesTheWindowButNotBelowTheSmallest) {
  // As wide as the whole reference width of 1080, so its screen width must equal the window's: 360
  // pixels after the resize.
  Button* wide = PlaceButton(root, "Wide", 0, 0, 1080, 100);
  EXPECT_EQ(Run("window-size", {"360", "640"}), "");
  EXPECT_EQ(Input::windowWidth(), 360);
  EXPECT_FLOAT_EQ(Widgets::RectOf(wide->gameObject())->ScreenRect().w, 360);

  // One pixel too narrow, one too low, and over the upper limit on both sides; 360x640 itself was
  // accepted above.
  for (const auto& [w, h] : {std::pair{"359", "640"}, {"360", "639"}, {"9000", "9000"}}) {
    EXPECT_EQ(Run("window-size", {w, h}), "the window size must be from 360x640 to 8192x8192");
  }
  EXPECT_EQ(Run("window-size", {"wide", "640"}), "bad window size \"wide\"");
  EXPECT_EQ(Run("window-size", {"540"}), "usage: window-size W H");
  // None of the refused sizes changed the window.
  EXPECT_EQ(Input::windowWidth(), 360);
}

}  // namespace
}  // namespace Platform
