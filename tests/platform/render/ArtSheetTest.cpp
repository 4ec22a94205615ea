/*
 * Paints all named sprites into a grid on one offscreen canvas and, after each, reads the pixels
 * back to see whether its rectangle differs from the background. The canvas is sized from the
 * number of sprites before anything is drawn, and the finished sheet is saved as a PNG whose file
 * size is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/render/Canvas.h"
#include "platform/render/PixelStats.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextLayout.h"

namespace Platform {
namespace {

// Every sprite on one sheet with its name: checks that each one has visible pixels and
// leaves the sheet as a PNG for a person to look at.
TEST(ArtSheetTest, EverySpriteIsPaintedAndTheSheetIsWritten) {
  std::vector<std::string> names = Sprites::Names();
  ASSERT_GT(names.size(), 60u);
  const int columns = 10, cell = 150, labelHeight = 26;
  // Rounds up so that a part-filled last row gets its space: 61 names give 70 / 10 = 7 rows.
  int rows = static_cast<int>((names.size() + columns - 1) / columns);
  auto canvas = Canvas::CreateOffscreen(columns * cell, rows * (cell + labelHeight));
  canvas->Clear(Palette::Background);
  TextStyle style;
  style.fontSize = 12;
  style.horizontal = HorizontalAlignment::Center;
  style.color = Palette::TextDim;
  for (std::size_t i = 0; i < names.size(); ++i) {
    float x = static_cast<float>((i % columns) * cell);
    float y = static_cast<float>((i / columns) * (cell + labelHeight));
    const Sprite& s = Sprites::Get(names[i]);
    // Fits the longer side to 120 pixels: 60 by 240 is scaled by 0.5 to 30 by 120.
    float scale = std::min(120.0f / s.w, 120.0f / s.h);
    RectF dst{x + (cell - s.w * scale) / 2, y + 10 + (120 - s.h * scale) / 2, s.w * scale,
              s.h * scale};
    if (s.border > 0) {
      dst = RectF{x + 15, y + 25, 120, 80};
      canvas->DrawSpriteSliced(s, dst, names[i].starts_with("ui/") ? Palette::Slate : Colors::White,
                               0.6f);
    } else {
      canvas->DrawSprite(s, dst);
    }
    canvas->DrawText(TextLayout::Build(names[i], style, cell, labelHeight), x, y + cell, 1);

    auto pixels = canvas->ReadPixels();
    PixelStats stats = MeasureRegion(pixels, canvas->Width(), dst);
    double background = 0.299 * Palette::Background.r + 0.587 * Palette::Background.g +
                        0.114 * Palette::Background.b;
    // A flat sprite has no variance, so a brightness unlike the background's counts too. dst ends
    // above the label, whose text therefore cannot make a blank sprite pass.
    EXPECT_TRUE(stats.variance > 10.0 || std::abs(stats.mean - background) > 3.0)
        << names[i] << " looks blank";
  }
  std::string path = (std::filesystem::path(testing::TempDir()) / "art-sheet.png").string();
  ASSERT_TRUE(canvas->SavePng(path));
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

}  // namespace
}  // namespace Platform
