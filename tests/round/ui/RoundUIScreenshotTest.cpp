#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Canvas.h"
#include "platform/render/PixelStats.h"
#include "platform/render/RenderSystem.h"
#include "round/MoneyController.h"
#include "round/ReactorController.h"
#include "round/ui/RoundUI.h"
#include "round/ui/ScreenTestSupport.h"

namespace OvreluxTest {
namespace {

using Round::RoundUI;

class RoundUIScreenshotTest : public ScreenTest {};

// The round view drawn headless: the map, the screens and their texts are there. The
// picture is left in the build folder (or the test temp folder) to be looked at.
TEST_F(RoundUIScreenshotTest, TheRoundViewIsDrawn) {
  Platform::Input::SetWindowSize(1080, 1920);
  Platform::GameObject* view = Platform::Widgets::MakeNode(root, "RoundUI");
  RoundUI::Build(view);
  Round::MoneyController::CurrentMoney = 1234.5;
  Round::ReactorController::CurrentTemperature = 12;
  Frames(40);

  const char* buildDir = std::getenv("OVRELUX_BUILD_DIR");
  const std::filesystem::path folder = buildDir ? buildDir : testing::TempDir();
  const std::string path = (folder / "round-view.png").string();
  ASSERT_TRUE(Platform::RenderSystem::SaveScreenshot(path));
  Platform::Canvas& canvas = Platform::RenderSystem::Target();
  const auto pixels = canvas.ReadPixels();
  for (const Platform::RectF& region :
       {Platform::RectF{0, 0, 1080, 220}, Platform::RectF{230, 300, 620, 800},
        Platform::RectF{0, 1260, 1080, 660}}) {
    EXPECT_GT(Platform::MeasureRegion(pixels, canvas.Width(), region).variance, 50.0)
        << region.x << "," << region.y;
  }
}

}  // namespace
}  // namespace OvreluxTest
