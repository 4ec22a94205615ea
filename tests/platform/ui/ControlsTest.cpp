/*
 * Drives widgets through pointer and text input and checks the values, events, text and pixels
 * that result. Each test builds its widgets under the fixture's root. Input is pushed first and
 * its effect is checked after the next Frame, whereas setters such as SetValue act and notify at
 * once. Screen rectangles are also read after a Frame, once layout has placed the widgets. Label
 * text from a source is the exception to pushing changes: it is pulled when something reads or
 * draws it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Screenshot.h"
#include "platform/render/Canvas.h"
#include "platform/render/PixelStats.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UI.h"
#include "platform/ui/UITestFixture.h"

namespace Platform {
namespace {

using ControlsTest = UITest;

TEST_F(ControlsTest, SliderAndToggleNotifyOnChangesButNotWhenSetWithoutNotify) {
  Slider* slider = Widgets::MakeSlider(root, "Volume");
  Toggle* toggle = Widgets::MakeToggle(root, "AutoPlay");
  // Moves the toggle away from the slider, so that a tap on one does not land on the other.
  Widgets::RectOf(toggle->gameObject())->anchoredPosition = {0, 300};
  std::vector<float> values;
  std::vector<bool> states;
  // The subscriptions are locals declared after the vectors, so they are destroyed before the
  // vectors their handlers write to.
  Subscription s1 = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
  Subscription s2 = toggle->onValueChanged.Subscribe([&](bool on) { states.push_back(on); });

  slider->SetValueWithoutNotify(0.25f);
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(slider->value(), 0.25f);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(values.empty());
  EXPECT_TRUE(states.empty());

  // 2.0 becomes the maximum 1.0 and is reported as 1.0, which is why the next call is no change.
  slider->SetValue(2.0f);  // clamped
  slider->SetValue(1.0f);  // no change, no event
  toggle->SetIsOn(true);   // no change, no event
  EXPECT_EQ(values, (std::vector<float>{1.0f}));
  EXPECT_TRUE(states.empty());

  // Taps: the toggle flips; pressing the slider's left end sets it to 0.
  ASSERT_TRUE(UI::Click("AutoPlay"));
  Frame();
  // The toggle was switched on silently above, so the first tap turns it off.
  EXPECT_EQ(states, (std::vector<bool>{false}));
  Frame();
  const RectF& track = Widgets::RectOf(slider->gameObject())->ScreenRect();
  // One pixel inside the left end must already give exactly 0.
  Pointer(PointerEvent::Type::Down, {track.x + 1, track.CenterY()});
  Pointer(PointerEvent::Type::Move, {track.CenterX(), track.CenterY()});
  Pointer(PointerEvent::Type::Up, {track.CenterX(), track.CenterY()});
  Frame();
  // Three events in all: 1.0 from SetValue, 0 from the press and about 0.5 from the drag to the
  // middle. Releasing at the same point adds none.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[1], 0.0f);
  EXPECT_NEAR(values[2], 0.5f, 0.01f);

  // Not interactable: taps change nothing.
  toggle->SetInteractable(false);
  // Click still returns true: the widget was there to be tapped, it just does not react.
  ASSERT_TRUE(UI::Click("AutoPlay"));
  Frame();
  EXPECT_EQ(states.size(), 1u);
}

TEST_F(ControlsTest, ASliderWithAMaximumFillsInProportion) {
  Slider* bar = Widgets::MakeSlider(root, "Progress");
  bar->SetMaxValue(600);
  bar->SetValue(150);
  EXPECT_EQ(bar->value(), 150.0f);
  // The fill's right anchor is value / maximum: 150 / 600 = 0.25.
  EXPECT_EQ(bar->fill->anchorMax.x, 0.25f);
  bar->SetValue(900);
  EXPECT_EQ(bar->value(), 600.0f);
  bar->SetMaxValue(300);  // the value follows a lower maximum
  EXPECT_EQ(bar->value(), 300.0f);
  EXPECT_EQ(bar->fill->anchorMax.x, 1.0f);
  bar->SetMaxValue(0);  // a free research slot: nothing to show
  EXPECT_EQ(bar->value(), 0.0f);
  // A maximum of 0 has to give an empty bar; dividing 0 by 0 would put a NaN into the anchor.
  EXPECT_EQ(bar->fill->anchorMax.x, 0.0f);
}

TEST_F(ControlsTest, TextFieldTakesTypedTextWhileFocusedAndMasksPasswords) {
  TextInput* name = Widgets::MakeTextInput(root, "Name", "Your name");
  TextInput* password = Widgets::MakeTextInput(root, "Password", "Password", true);
  // Keeps the two fields apart so that each click reaches the one it names.
  Widgets::RectOf(password->gameObject())->anchoredPosition = {0, 200};
  std::vector<std::string> ended;
  Subscription s = name->onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });

  // Typing before any field has the focus goes nowhere.
  Input::PushText({TextEvent::Type::Text, "lost"});
  Frame();
  EXPECT_EQ(name->text(), "");

  ASSERT_TRUE(UI::Click("Name"));
  Frame();
  EXPECT_TRUE(name->isFocused());
  Input::PushText({TextEvent::Type::Text, "<b>Ann</b>"});
  // Takes off the last character, the closing ">", and leaves a broken tag that must still be kept
  // as plain text.
  Input::PushText({TextEvent::Type::Backspace, ""});
  Frame();
  EXPECT_EQ(name->text(), "<b>Ann</b");
  // Shown as typed: the tag is not applied.
  EXPECT_EQ(name->textLabel->PlainText().substr(0, 9), "<b>Ann</b");

  ASSERT_TRUE(UI::Click("Password"));
  Frame();
  EXPECT_FALSE(name->isFocused());
  // Moving the focus to another field ends the edit, and reports it once with the final text.
  EXPECT_EQ(ended, (std::vector<std::string>{"<b>Ann</b"}));
  Input::PushText({TextEvent::Type::Text, "pässword"});
  Input::PushText({TextEvent::Type::Submit, ""});
  Frame();
  EXPECT_EQ(password->text(), "pässword");
  // Submit gives up the focus without a click elsewhere.
  EXPECT_FALSE(password->isFocused());
  // Eight bullets for eight characters: the "ä" takes two bytes in UTF-8, so masking by bytes
  // would show nine.
  EXPECT_EQ(password->textLabel->PlainText(), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
}

TEST_F(ControlsTest, TheLinkOfALabelIsFoundUnderAWindowPoint) {
  Label* label = Widgets::MakeLabel(
      root, "Consent",
      "Read <link=https://example.org/policy><color=blue>the policy</color></link>.", 60);
  // In the 540 pixel wide window one unit is half a pixel, so this box, centred on (540, 400),
  // covers x 20 to 520 and y 150 to 250 on screen.
  Widgets::RectOf(label->gameObject())->Place({0, 0}, {540, 400}, {1000, 200});
  Frame();
  ASSERT_EQ(
      label->LayoutFor(Widgets::RectOf(label->gameObject())->ScreenRect(), 0.5f).Links().size(),
      1u);
  const RectF& box = Widgets::RectOf(label->gameObject())->ScreenRect();
  // Link rectangles are relative to the label's box, so its corner is added below to get a window
  // point. at(0) throws if the link has no rectangle.
  const RectF link = label->LayoutFor(box, 0.5f).Links()[0].rects.at(0);
  EXPECT_EQ(label->FindLinkAt({box.x + link.CenterX(), box.y + link.CenterY()}),
            "https://example.org/policy");
  EXPECT_EQ(label->FindLinkAt({box.x + 2, box.y + link.CenterY()}), std::nullopt);
}

// Writes "value <n>" and counts its writes.
class CountingSource final : public TextSource {
 public:
  // Appends to the string it is given and does not clear it, so the caller decides what stands
  // before.
  void Write(std::string& out) const override {
    ++writes;
    out += "value " + std::to_string(value);
  }
  int value = 1;
  // Mutable because Write is const.
  mutable int writes = 0;
};

TEST_F(ControlsTest, ALabelWritesItsSourcesTextOnlyWhenItIsRead) {
  Label* label = Widgets::MakeLabel(root, "Readout", "before", 40);
  Widgets::RectOf(label->gameObject())->Place({0, 0}, {0, 0}, {400, 100});
  // The test keeps its own reference, so the counter can still be read after the label lets go of
  // the source.
  auto source = std::make_shared<CountingSource>();
  label->SetTextSource(source);
  source->value = 2;  // what the source writes may change until the text is read
  label->TextSourceChanged();
  EXPECT_EQ(source->writes, 0);
  Frame();  // drawn: written once
  EXPECT_EQ(source->writes, 1);
  EXPECT_EQ(label->text(), "value 2");
  EXPECT_EQ(label->PlainText(), "value 2");
  // Both reads above use the text written for drawing; only TextSourceChanged makes it stale.
  EXPECT_EQ(source->writes, 1);

  source->value = 3;
  label->TextSourceChanged();
  EXPECT_EQ(source->writes, 1);
  // The first read after the change writes the text and text() below reuses it, hence two writes
  // in total.
  EXPECT_EQ(UI::PlainText("Readout"), "value 3");
  EXPECT_EQ(label->text(), "value 3");
  EXPECT_EQ(source->writes, 2);

  // A fixed text also detaches the source, so later changes of it no longer reach the label.
  label->SetText("fixed");
  source->value = 4;
  label->TextSourceChanged();  // no source any more: nothing to write
  EXPECT_EQ(label->text(), "fixed");
  EXPECT_EQ(label->textSource(), nullptr);
  EXPECT_EQ(source->writes, 2);
}

TEST_F(ControlsTest, FindsWidgetsByPathAndReadsTheirPlainText) {
  GameObject* footer = Widgets::MakeNode(Widgets::MakeNode(root, "MainMenu"), "Footer");
  Widgets::MakeButton(footer, "Research", "<sprite=16> Research");
  ASSERT_NE(UI::Find("MainMenu/Footer/Research"), nullptr);
  // A path may start below the root, as long as its parts follow each other in the tree.
  EXPECT_EQ(UI::Find("Footer/Research"), UI::Find("MainMenu/Footer/Research"));
  // The sprite tag gives no characters, but the space after it stays.
  EXPECT_EQ(UI::PlainText("MainMenu/Footer/Research"), " Research");
  EXPECT_TRUE(UI::IsVisible("MainMenu/Footer/Research"));
  // Only the parent is switched off; the button itself stays active, yet it can be neither seen
  // nor clicked.
  footer->SetActive(false);
  EXPECT_FALSE(UI::IsVisible("MainMenu/Footer/Research"));
  EXPECT_FALSE(UI::Click("MainMenu/Footer/Research"));
  EXPECT_EQ(UI::Find("MainMenu/Nothing"), nullptr);
}

TEST_F(ControlsTest, AHeadlessScreenshotOfAWidgetTreeIsAPngWithContent) {
  Image* panel = Widgets::MakePanel(root, "Panel");
  Widgets::RectOf(panel->gameObject())->Stretch(60, 400, 60, 400);
  auto* blocker = panel->gameObject()->AddComponent<InputBlocker>();
  blocker->dim = Color{0, 0, 0, 120};
  Label* title =
      Widgets::MakeLabel(panel->gameObject(), "Title", "<b>Round over</b> <sprite=5> 1.5K", 64);
  title->style.horizontal = HorizontalAlignment::Center;
  // The order is left, top, right, bottom. The panel is 960 by 1120 units, so the title gets 880
  // by 180 at its top.
  Widgets::RectOf(title->gameObject())->Stretch(40, 40, 40, 900);
  Widgets::MakeButton(panel->gameObject(), "Retry", "Retry");
  Widgets::MakeToggle(panel->gameObject(), "AutoPlay");
  Widgets::RectOf(UI::Find("AutoPlay"))->anchoredPosition = {0, 250};
  Frame();

  std::string path = (std::filesystem::path(testing::TempDir()) / "ui-screenshot.png").string();
  // A picture left by an earlier run would otherwise satisfy the checks below.
  std::filesystem::remove(path);
  // Take answers with a text that is empty on success.
  EXPECT_EQ(Screenshot::Take(path), "");
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 2000u);
  Canvas& canvas = RenderSystem::Target();
  EXPECT_EQ(canvas.Width(), 540);
  EXPECT_EQ(canvas.Height(), 960);
  auto pixels = canvas.ReadPixels();
  PixelStats whole = MeasureRegion(pixels, 540, {0, 0, 540, 960});
  PixelStats titleArea =
      MeasureRegion(pixels, 540, Widgets::RectOf(title->gameObject())->ScreenRect());
  // An area of one flat colour has variance 0, so this shows that something was drawn, in the
  // title's own area too.
  EXPECT_GT(whole.variance, 50.0);
  EXPECT_GT(titleArea.variance, 50.0);
}

}  // namespace
}  // namespace Platform
