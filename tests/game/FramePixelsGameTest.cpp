#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/MainSceneFixture.h"
#include "platform/engine/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"

// The offscreen canvas clears, dims, blends and copies its pictures itself, keeps the
// dimmed picture behind a modal panel and keeps sprites and texts between frames. Every
// frame of a round, with panels opening and closing over it, must come out as the
// renderer draws the same scene whole by itself.
namespace GameTests {
namespace {

using Platform::RenderSystem;

class FramePixelsTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Platform::Input::SetWindowSize(kWidth, kHeight);
    RenderSystem::SetDrawMode(RenderSystem::DrawMode::OnDemand);
    reference_ = Platform::Canvas::CreateOffscreenReference(kWidth, kHeight);
  }

  // Runs `frames` frames, each drawn as the game draws it and compared with the
  // renderer's own picture; false at the first that differs.
  bool FramesMatch(int frames, const std::string& what) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      RenderSystem::RenderFrame();
      const std::vector<std::uint8_t> drawn = RenderSystem::Target().ReadPixels();
      RenderSystem::DrawScene(*reference_);
      if (drawn != reference_->ReadPixels()) {
        ADD_FAILURE() << what << ": frame " << i << " differs from the renderer's picture";
        return false;
      }
    }
    return true;
  }

  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;
  std::unique_ptr<Platform::Canvas> reference_;
};

TEST_F(FramePixelsTest, EveryFrameOfARoundWithPanelsIsTheRenderersOwnPicture) {
  const std::string settings = "safeArea/Settings/Panel/";
  LoadMainScene();
  ASSERT_TRUE(FramesMatch(3, "the landing page"));
  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/StartButton"));
  ASSERT_TRUE(Active("RoundView"));
  ASSERT_TRUE(FramesMatch(90, "a round"));
  // The settings pause the round: the dim over a scene that holds still.
  ASSERT_TRUE(Tap("RoundView/Header/Settings"));
  ASSERT_TRUE(FramesMatch(20, "the settings over the round"));
  ASSERT_TRUE(Tap(settings + "Close"));
  ASSERT_TRUE(FramesMatch(30, "the round after the settings"));
  // The round-over panel opens over the round's end, then the landing page comes back.
  ASSERT_TRUE(Tap("RoundView/Header/Settings"));
  ASSERT_TRUE(Tap(settings + "Buttons/QuitRound"));
  ASSERT_TRUE(Active("safeArea/RoundOver"));
  ASSERT_TRUE(FramesMatch(40, "the round-over panel opening"));
  ASSERT_TRUE(Tap("safeArea/RoundOver/Panel/Home"));
  ASSERT_TRUE(FramesMatch(10, "the landing page after the round"));
  // A second round finds what the caches kept of the first.
  ASSERT_TRUE(Tap("MainMenu/Pages/Landing/StartButton"));
  ASSERT_TRUE(FramesMatch(30, "a second round"));
}

}  // namespace
}  // namespace GameTests
