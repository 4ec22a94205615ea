// The window draws a frame only when it would look different from the one shown, and
// its loop sleeps until the next routine wants to run: what decides both.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"

namespace Platform {
namespace {

// A power of two, so binary floating point holds it and its sums exactly: 32 frames make 0.5 with
// no rounding, which lets the tests below compare waiting times closely.
constexpr double kFrame = 1.0 / 64.0;

// Runs a whole engine frame and then asks whether it was drawn, so every call moves the scene on.
// The change must come before the call, and a second call in a row tells whether the window has
// come to rest.
bool FrameDrawn() {
  Engine::RunFrame(kFrame);
  return RenderSystem::lastFrameDrawn();
}

TEST(DrawOnChangeTest, AFrameIsDrawnOnlyWhenSomethingOnScreenChanged) {
  Input::SetWindowSize(270, 480);
  RenderSystem::SetDrawMode(RenderSystem::DrawMode::WhenChanged);
  GameObject* root = Widgets::MakeRoot("Root")->gameObject();
  Label* label = Widgets::MakeLabel(root, "Text", "<sprite=2> 12", 60);
  Image* panel = Widgets::MakePanel(root, "Panel");
  Widgets::RectOf(panel->gameObject())->Place({0.5f, 0.5f}, {0, 300}, {400, 200});
  GameObject* worker = GameObject::Create("Worker");
  auto* body = worker->AddComponent<SpriteRenderer>();
  body->sprite = Sprites::Get("worker/down/0");
  GameObject* hidden = Widgets::MakeLabel(root, "Hidden", "hidden", 40)->gameObject();
  // Switched off before the first picture, so that showing it later is a change in its own right.
  hidden->SetActive(false);

  EXPECT_TRUE(FrameDrawn());  // the first picture
  EXPECT_FALSE(FrameDrawn());
  EXPECT_FALSE(FrameDrawn());

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases run in this order on one scene and their changes add up. The panel is moved, scaled
  // and tinted while it is still shown, and hidden only after that. The last case alters nothing
  // in the scene, yet it must still cause a frame to be drawn.
  const Case cases[] = {
      {"a text", [&] { label->SetText("<sprite=2> 13"); }},
      {"an inline sprite", [&] { label->SetText("<sprite=5> 13"); }},
      {"a text's colour", [&] { label->color = Palette::Red; }},
      {"a widget's place", [&] { Widgets::RectOf(panel->gameObject())->anchoredPosition.y += 1; }},
      {"a widget's scale",
       [&] {
         panel->gameObject()->transform()->localScale = {1.1f, 1.1f};
       }},
      {"a widget's tint", [&] { panel->color = Palette::Teal; }},
      {"a world sprite's place", [&] { worker->transform()->localPosition.x += 0.01f; }},
      {"a world sprite's picture", [&] { body->sprite = Sprites::Get("worker/down/1"); }},
      {"a world sprite's fill", [&] { body->fillAmount = 0.5f; }},
      {"a widget shown", [&] { hidden->SetActive(true); }},
      {"a widget hidden", [&] { panel->gameObject()->SetActive(false); }},
      {"the window's size", [] { Input::SetWindowSize(300, 480); }},
      {"a redraw asked for", [] { RenderSystem::RequestRedraw(); }},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(FrameDrawn()) << c.what;
    EXPECT_FALSE(FrameDrawn()) << c.what;  // and then it rests again
  }
  // The same text set again is no change.
  label->SetText("<sprite=5> 13");
  EXPECT_FALSE(FrameDrawn());
}

TEST(DrawOnChangeTest, BehindAModalDimOnlyWhatChangedIsDrawnAgain) {
  Input::SetWindowSize(270, 480);
  GameObject* worker = GameObject::Create("Worker");
  auto* body = worker->AddComponent<SpriteRenderer>();
  body->sprite = Sprites::Get("worker/down/0");
  GameObject* root = Widgets::MakeRoot("Root")->gameObject();
  Label* behind = Widgets::MakeLabel(root, "Behind", "behind 1", 60);
  Image* modal = Widgets::MakePanel(root, "Modal", "ui/panel", Palette::PanelLight);
  modal->gameObject()->AddComponent<InputBlocker>()->dim = Color{0, 0, 0, 150};
  Widgets::RectOf(modal->gameObject())->Place({0.5f, 0.5f}, {0, 200}, {700, 500});
  Label* front = Widgets::MakeLabel(modal->gameObject(), "Front", "front 1", 60);

  // Each picture must be the one a canvas with nothing kept draws.
  const auto drawn = [] {
    Engine::RunFrame(kFrame);
    return RenderSystem::Target().ReadPixels();
  };
  const auto fresh = [] {
    RenderSystem::ReleaseTarget();
    RenderSystem::RenderFrame();
    return RenderSystem::Target().ReadPixels();
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"nothing", [] {}},
      {"in front of the dim", [&] { front->SetText("front 2"); }},
      {"a text behind it", [&] { behind->SetText("behind 2"); }},
      {"a sprite behind it", [&] { worker->transform()->localPosition.x += 0.5f; }},
      {"the window's size", [] { Input::SetWindowSize(300, 480); }},
  };
  // The dimmed picture is kept from the second frame with the same things behind.
  const std::vector<std::uint8_t> first = drawn();
  EXPECT_FALSE(RenderSystem::Target().KeepsBackdrop());
  EXPECT_EQ(drawn(), first);
  EXPECT_TRUE(RenderSystem::Target().KeepsBackdrop());
  EXPECT_EQ(drawn(), first);
  for (const Case& c : cases) {
    c.change();
    const std::vector<std::uint8_t> picture = drawn();
    EXPECT_EQ(picture, drawn()) << c.what;  // once more, from what was kept
    EXPECT_EQ(picture, fresh()) << c.what;
  }
  // Behind a scene that moves every frame nothing is kept, and every picture is
  // still the one drawn afresh.
  for (int i = 0; i < 3; ++i) {
    worker->transform()->localPosition.x -= 0.25f;
    const std::vector<std::uint8_t> picture = drawn();
    EXPECT_FALSE(RenderSystem::Target().KeepsBackdrop());
    EXPECT_EQ(picture, fresh());
  }
  // Without the modal nothing is kept.
  modal->gameObject()->SetActive(false);
  drawn();
  drawn();
  EXPECT_FALSE(RenderSystem::Target().KeepsBackdrop());
}

// Waits as told, for Routines::NextWake to see.
Routine WaitSeconds(float seconds) { co_await WaitForSeconds{seconds}; }
// Counts real seconds, so the time scale set in the test below does not stretch or stop it.
Routine WaitRealtime(float seconds) { co_await WaitForSecondsRealtime{seconds}; }
Routine WaitFrame() { co_await NextFrame{}; }

// NextWake answers in two ways: nextFrame is set when a routine wants the very next frame, and
// seconds is the real time until the earliest timed wait ends. With no routine waiting it is
// infinity, and the loop has no time to wake for.
TEST(DrawOnChangeTest, TheLoopKnowsWhenTheNextRoutineWantsToRun) {
  EXPECT_FALSE(Routines::NextWake().nextFrame);
  EXPECT_EQ(Routines::NextWake().seconds, std::numeric_limits<double>::infinity());

  // The handle is kept so that this wait can be stopped before it ends.
  Coroutine scaled = Routines::Start(WaitSeconds(2.0f));
  EXPECT_DOUBLE_EQ(Routines::NextWake().seconds, 2.0);
  Engine::RunFrames(32, kFrame);  // half a second of it has passed
  EXPECT_DOUBLE_EQ(Routines::NextWake().seconds, 1.5);
  Time::SetTimeScale(0.5f);  // scaled waits take longer in real time
  // No frame has run since 1.5 scaled seconds were left, and at half speed they take 1.5 / 0.5 = 3
  // real seconds.
  EXPECT_DOUBLE_EQ(Routines::NextWake().seconds, 3.0);
  Time::SetTimeScale(0.0f);  // and stand still
  EXPECT_EQ(Routines::NextWake().seconds, std::numeric_limits<double>::infinity());

  Routines::Start(WaitRealtime(1.0f));
  // The scaled wait still stands still, so the realtime one is the earliest.
  EXPECT_DOUBLE_EQ(Routines::NextWake().seconds, 1.0);
  Time::SetTimeScale(1.0f);
  // The scale is back at 1 before these frames run, so their 64 / 64 = 1 second counts for both
  // waits: the realtime one ends and the scaled one goes from 1.5 to 0.5.
  Engine::RunFrames(64, kFrame);  // the realtime wait is over, the scaled one not yet
  EXPECT_DOUBLE_EQ(Routines::NextWake().seconds, 0.5);
  Routines::Stop(scaled);
  // A stopped routine no longer counts, although half a second of its wait was left.
  EXPECT_EQ(Routines::NextWake().seconds, std::numeric_limits<double>::infinity());

  Routines::Start(WaitFrame());
  EXPECT_TRUE(Routines::NextWake().nextFrame);
  Engine::RunFrame(kFrame);
  EXPECT_FALSE(Routines::NextWake().nextFrame);
}

}  // namespace
}  // namespace Platform
