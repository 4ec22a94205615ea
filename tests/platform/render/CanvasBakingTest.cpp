/*
 * Draws the same scene twice and compares the RGBA bytes, then drives TextureCache on its own with
 * integer keys. Sprite and text cases set a Canvas against RendererReference and allow a few steps
 * of rounding. The tests on long lines, changed content and repainted atlases set one Canvas
 * against another and demand equal bytes. Both pictures start from Palette::Background, so only
 * the draws can make them differ. In the cache tests a frame ends at NextFrame, and Insert and
 * Find both count as drawing an entry in the current frame.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/FontFace.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureCache.h"

// The software canvas draws stretched, tinted and mirrored sprites and blocks of text
// from textures it made earlier. These tests hold it to what the renderer draws when
// it does all of that itself on every draw, and check that a kept texture never
// outlives what it was made from.
namespace Platform {
namespace {

constexpr int kW = 240;
constexpr int kH = 200;

// Two bytes differ by 255 at most, so 256 for unequal sizes fails whatever tolerance a test
// allows. The bytes are promoted to int before the subtraction, so a negative difference reaches
// std::abs intact.
int MaxDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size()) return 256;
  int most = 0;
  for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
  return most;
}

// The renderer drawing by itself into a surface: every draw stretches, tints and
// mirrors anew, glyph by glyph for text.
class RendererReference {
 public:
  RendererReference() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Without blending, the clear colour lands in the surface as it is, the same start the tests
    // give their canvas with Clear.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    Color c = Palette::Background;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    // The atlas is copied here, so a reference shows the atlas as it was when constructed and must
    // be made after the last change to it.
    atlas_ = SDL_CreateTextureFromSurface(renderer_, Sprites::Atlas().Surface());
    SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeLinear);
  }
  // Order matters: textures belong to the renderer, and the renderer draws into the surface, so
  // each goes before what it depends on.
  ~RendererReference() {
    for (SDL_Texture* t : glyphs_) SDL_DestroyTexture(t);
    SDL_DestroyTexture(atlas_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  void Sprite(const Platform::Sprite& s, const RectF& dst, Color tint) {
    Tint(atlas_, tint);
    SDL_Rect src{s.x, s.y, s.w, s.h};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    if (s.flipX) {
      SDL_RenderCopyExF(renderer_, atlas_, &src, &d, 0, nullptr, SDL_FLIP_HORIZONTAL);
    } else {
      SDL_RenderCopyF(renderer_, atlas_, &src, &d);
    }
  }

  void Sliced(const Platform::Sprite& s, const RectF& dst, Color tint, float borderScale) {
    Tint(atlas_, tint);
    int b = s.border;
    // The border is capped at half of each side so that opposite borders never overlap. For a 58
    // by 10 rectangle it can be 5 at most, whatever the scale gives.
    float bd = std::min({b * borderScale, dst.w * 0.5f, dst.h * 0.5f});
    const int sx[4] = {s.x, s.x + b, s.x + s.w - b, s.x + s.w};
    const int sy[4] = {s.y, s.y + b, s.y + s.h - b, s.y + s.h};
    // Edges are rounded, not widths, so neighbouring parts share an edge and leave no gap or
    // overlap. A rectangle from 12.4 that is 201.3 wide has its outer edges at 12 and 214.
    const float dx[4] = {std::round(dst.x), std::round(dst.x + bd), std::round(dst.Right() - bd),
                         std::round(dst.Right())};
    const float dy[4] = {std::round(dst.y), std::round(dst.y + bd), std::round(dst.Bottom() - bd),
                         std::round(dst.Bottom())};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
        SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
        // A sprite without a border has empty outer rows and columns, and a capped border can use
        // up the middle of the destination. Such parts are skipped.
        if (src.w > 0 && src.h > 0 && d.w > 0 && d.h > 0)
          SDL_RenderCopyF(renderer_, atlas_, &src, &d);
      }
    }
  }

  void Text(const TextLayout& layout, float x, float y, float alpha) {
    for (const auto& g : layout.Glyphs()) {
      // The glyph is rendered white because Tint multiplies: white times the glyph's colour gives
      // that colour exactly.
      SDL_Surface* s =
          TTF_RenderGlyph32_Blended(g.face->Handle(), g.codepoint, SDL_Color{255, 255, 255, 255});
      // A glyph that yields no surface draws nothing, and the rest of the text goes on.
      if (s == nullptr) continue;
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      // The renderer may queue draws until the flush in Pixels, so the texture is kept until the
      // destructor instead of being destroyed after its draw.
      glyphs_.push_back(t);
      Tint(t, g.color.Faded(alpha));
      // Origin and glyph offset are rounded separately, which keeps the spacing inside a text the
      // same wherever it stands. With x 10.4 and an offset of 3.3 the glyph lands at 13, while
      // rounding the sum would give 14. The size is read from the surface before it is freed.
      SDL_FRect d{std::round(x) + std::round(g.x), std::round(y) + std::round(g.y),
                  static_cast<float>(s->w), static_cast<float>(s->h)};
      SDL_FreeSurface(s);
      SDL_RenderCopyF(renderer_, t, nullptr, &d);
    }
  }

  std::vector<std::uint8_t> Pixels() {
    // Queued draws reach the surface only at the flush, so it comes before the pixels are read.
    SDL_RenderFlush(renderer_);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kW) * kH * 4);
    // Copied row by row because the surface's pitch may be larger than the 960 bytes of a row,
    // while the result is tightly packed.
    for (int y = 0; y < kH; ++y) {
      std::memcpy(out.data() + static_cast<std::size_t>(y) * kW * 4,
                  static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch, kW * 4);
    }
    return out;
  }

 private:
  // Colour and alpha mods stay on a texture until set again. The atlas is shared by all sprite
  // draws, so each one sets both first.
  static void Tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
  }

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  SDL_Texture* atlas_;
  std::vector<SDL_Texture*> glyphs_;
};

// One sprite draw, made alike on the canvas and the reference. The rectangle is in output pixels
// and may be fractional or reach past the edges.
struct SpriteCase {
  const char* sprite;
  RectF dst;
  Color tint;
  bool flipX;
  float sliceScale;  // > 0: drawn in nine parts
};

TEST(CanvasBakingTest, SpritesLookAsWhenTheRendererStretchesAndTintsThemItself) {
  const SpriteCase cases[] = {
      {"reactor/state3", {10.5f, 12.25f, 170.7f, 160.2f}, Colors::White, false, 0},
      {"reactor/state3", {-40, -30, 300, 280}, Colors::White, false, 0},  // past every edge
      {"worker/left/0", {20, 20, 64, 64}, Palette::Teal, false, 0},
      {"worker/left/1", {33.3f, 41.9f, 90.4f, 90.4f}, Colors::White, true, 0},
      {"worker/down/0", {5, 5, 128, 128}, Color{255, 255, 255, 128}, false, 0},
      {"worker/down/0", {5, 5, 128, 128}, Colors::White, false, 0},  // copied as it is
      {"ui/button", {12.4f, 30.6f, 201.3f, 77.8f}, Palette::Teal, false, 0.5f},
      {"ui/panel", {0, 0, 240, 200}, Colors::White, false, 1.0f},
      {"ui/bar_fill", {30, 90, 58, 10}, Color{76, 208, 125, 200}, false, 10.0f / 32},
      // Large opaque and clear interiors: copied without blending, and left out.
      {"ui/white", {-10, -10, 300, 300}, Palette::Slate, false, 0},
      {"ui/panel_dark", {8, 8, 230, 190}, Colors::White, false, 0.5f},
      {"ui/frame", {6, 6, 240, 200}, Palette::Teal, false, 1.0f},
  };
  for (const SpriteCase& c : cases) {
    Sprite sprite = Sprites::Get(c.sprite);
    // The case's flag toggles the sprite's own: true mirrors a plain sprite and turns an already
    // mirrored one back.
    sprite.flipX = sprite.flipX != c.flipX;
    // A new canvas for each case means nothing kept from an earlier sprite can influence this one.
    auto canvas = Canvas::CreateOffscreen(kW, kH);
    canvas->Clear(Palette::Background);
    RendererReference reference;
    if (c.sliceScale > 0) {
      canvas->DrawSpriteSliced(sprite, c.dst, c.tint, c.sliceScale);
      reference.Sliced(sprite, c.dst, c.tint, c.sliceScale);
    } else {
      canvas->DrawSprite(sprite, c.dst, c.tint);
      reference.Sprite(sprite, c.dst, c.tint);
    }
    // Blending a finished copy rounds a little differently from tinting while blending.
    EXPECT_LE(MaxDifference(canvas->ReadPixels(), reference.Pixels()), 3) << c.sprite;
  }
}

TEST(CanvasBakingTest, TextLooksAsWhenDrawnGlyphByGlyph) {
  TextStyle style;
  style.fontSize = 30;
  style.color = Palette::Text;
  const char* texts[] = {"Run Speed 12.5", "<b>Lv</b> <color=#4CD07D>13</color> <size=75%>s</size>",
                         "<color=#FF5A6E80>half</color> AVAWAY"};
  for (const char* text : texts) {
    // The last text has a half-transparent colour of its own, so at 0.45 it is faded twice over.
    for (float alpha : {1.0f, 0.45f}) {
      TextLayout layout = TextLayout::Build(text, style, 220, 60);
      auto canvas = Canvas::CreateOffscreen(kW, kH);
      canvas->Clear(Palette::Background);
      canvas->DrawText(layout, 10.4f, 20.6f, alpha);
      RendererReference reference;
      reference.Text(layout, 10.4f, 20.6f, alpha);
      EXPECT_LE(MaxDifference(canvas->ReadPixels(), reference.Pixels()), 6)
          << text << " at alpha " << alpha;
    }
  }
}

// A line far wider than the output is baked only where it can be seen; what shows is
// the same as for the line cut to the output's width.
TEST(CanvasBakingTest, AHugeLineLooksTheSameAsItsVisiblePart) {
  TextStyle style;
  style.fontSize = 30;
  // Without wrapping the whole word stays on one line, which is what makes it so wide.
  style.wrap = false;
  const std::string word(50000, 'W');
  const TextLayout huge = TextLayout::Build(word, style, 200, 60);
  // The 30 letters must still reach past the right edge, or the pictures would differ there. From
  // x 10 that leaves 230 pixels, so letters of 8 pixels are wide enough.
  const TextLayout cut = TextLayout::Build(word.substr(0, 30), style, 200, 60);
  // Makes sure the line really is huge, over 24000 pixels, since otherwise the comparison below
  // would prove little.
  ASSERT_GT(huge.Bounds().w, 100.0f * kW);
  auto canvas = Canvas::CreateOffscreen(kW, kH);
  canvas->Clear(Palette::Background);
  canvas->DrawText(huge, 10, 20);
  auto reference = Canvas::CreateOffscreen(kW, kH);
  reference->Clear(Palette::Background);
  reference->DrawText(cut, 10, 20);
  // Both pictures come from the canvas, so there is no difference in rounding to allow for.
  EXPECT_EQ(MaxDifference(canvas->ReadPixels(), reference->ReadPixels()), 0);
}

// Two frames for one canvas: `before` fills it with something to keep, and `after` draws what must
// then be seen.
struct ChangeCase {
  const char* what;
  std::function<void(Canvas&)> before;
  std::function<void(Canvas&)> after;
  int resizeW = kW;  // the canvas is resized between the two frames
  int resizeH = kH;
};

// Lays the text out anew at each call, so even equal texts reach the canvas as separate TextLayout
// objects.
TextLayout Text(const char* text, Color color) {
  TextStyle style;
  style.fontSize = 28;
  style.color = color;
  return TextLayout::Build(text, style, 200, 50);
}

TEST(CanvasBakingTest, AKeptPictureFollowsEveryChangeOfWhatItShows) {
  const Sprite& worker = Sprites::Get("worker/down/0");
  const Sprite& button = Sprites::Get("ui/button");
  // These makers capture by value because the returned function runs after their parameters are
  // gone. This copies the Sprite too, although it is passed by reference.
  auto text = [](const char* t, Color c, float x = 10, float alpha = 1) {
    return [=](Canvas& canvas) { canvas.DrawText(Text(t, c), x, 20, alpha); };
  };
  auto sprite = [](const Sprite& s, RectF r, Color tint, bool flip = false) {
    return [=](Canvas& canvas) {
      // Captured values are const inside the lambda, so the flag is set on a local copy.
      Sprite drawn = s;
      drawn.flipX = flip;
      canvas.DrawSprite(drawn, r, tint);
    };
  };
  auto sliced = [](const Sprite& s, RectF r, Color tint) {
    return [=](Canvas& canvas) { canvas.DrawSpriteSliced(s, r, tint, 0.5f); };
  };
  const ChangeCase cases[] = {
      {"text", text("1.23K", Palette::Text), text("1.24K", Palette::Text)},
      {"text colour", text("1.23K", Palette::Text), text("1.23K", Palette::Red)},
      {"text fade", text("1.23K", Palette::Text), text("1.23K", Palette::Text, 10, 0.4f)},
      {"text moved", text("1.23K", Palette::Text), text("1.23K", Palette::Text, 13.6f)},
      {"sprite tint", sprite(worker, {10, 10, 90, 90}, Palette::Teal),
       sprite(worker, {10, 10, 90, 90}, Palette::Red)},
      {"sprite size", sprite(worker, {10, 10, 90, 90}, Palette::Teal),
       sprite(worker, {10, 10, 97, 83}, Palette::Teal)},
      {"sprite mirrored", sprite(worker, {10, 10, 90, 90}, Colors::White),
       sprite(worker, {10, 10, 90, 90}, Colors::White, true)},
      {"sliced size", sliced(button, {10, 10, 150, 60}, Palette::Teal),
       sliced(button, {10, 10, 170, 66}, Palette::Teal)},
      {"sliced alpha", sliced(button, {10, 10, 150, 60}, Palette::Teal),
       sliced(button, {10, 10, 150, 60}, Palette::Teal.Faded(0.5f))},
      {"clipped", sliced(button, {10, 10, 150, 60}, Palette::Teal),
       [&](Canvas& canvas) {
         // The clip spans x 40 to 90.5 while the button spans 10 to 160. What was drawn whole in
         // the first frame must now be cut on both sides, at half a pixel on the right.
         canvas.PushClip({40, 0, 50.5f, 200});
         canvas.DrawSpriteSliced(button, {10, 10, 150, 60}, Palette::Teal, 0.5f);
         canvas.DrawText(Text("clipped", Palette::Text), 10, 100, 1);
         canvas.PopClip();
       }},
      {"window resized", sliced(button, {10, 10, 150, 60}, Palette::Teal),
       sliced(button, {10, 10, 150, 60}, Palette::Teal), 300, 150},
  };
  for (const ChangeCase& c : cases) {
    auto kept = Canvas::CreateOffscreen(kW, kH);
    kept->Clear(Palette::Background);
    c.before(*kept);
    // Called in every case, but with the default kW and kH it asks for the size the canvas already
    // has.
    kept->ResizeOffscreen(c.resizeW, c.resizeH);
    kept->Clear(Palette::Background);
    c.after(*kept);
    // This canvas has never seen `before`, so anything stale in the kept one shows as a
    // difference. A wrong size after the resize also fails, since 300 by 150 gives 180000 bytes
    // and 240 by 200 gives 192000.
    auto fresh = Canvas::CreateOffscreen(c.resizeW, c.resizeH);
    fresh->Clear(Palette::Background);
    c.after(*fresh);
    EXPECT_EQ(kept->ReadPixels(), fresh->ReadPixels()) << c.what;
  }
}

TEST(CanvasBakingTest, ARepaintedAtlasIsDrawnWithItsNewPixels) {
  SpriteAtlas atlas(64, 64);
  Sprite cell = atlas.Allocate(16, 16);
  // Fills just the cell's pixels: the pitch counts pixels, not bytes, so row y starts at (cell.y +
  // y) * pitch + cell.x. MarkChanged follows the last write, so what it announces is complete.
  auto paint = [&](std::uint32_t abgr) {
    for (int y = 0; y < cell.h; ++y) {
      std::fill_n(atlas.Pixels() + (cell.y + y) * atlas.PitchPixels() + cell.x, cell.w, abgr);
    }
    atlas.MarkChanged();
  };
  paint(0xFF0000FFu);  // red
  auto kept = Canvas::CreateOffscreen(kW, kH);
  kept->Clear(Palette::Background);
  kept->DrawSprite(cell, {10, 10, 50, 40}, Palette::TextDim);
  paint(0xFF00FF00u);  // green
  kept->Clear(Palette::Background);
  // Cell, rectangle and tint equal those of the first draw, so only the repainted pixels tell the
  // two apart.
  kept->DrawSprite(cell, {10, 10, 50, 40}, Palette::TextDim);
  auto fresh = Canvas::CreateOffscreen(kW, kH);
  fresh->Clear(Palette::Background);
  fresh->DrawSprite(cell, {10, 10, 50, 40}, Palette::TextDim);
  EXPECT_EQ(kept->ReadPixels(), fresh->ReadPixels());
}

struct IntKeyHash {
  std::size_t operator()(int k) const { return static_cast<std::size_t>(k); }
};

TEST(TextureCacheTest, KeepsWhatTheLastFrameDrewAndStaysWithinItsBudget) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  // Each entry is 16 by 16 pixels of 4 bytes, 1024 bytes in all. The 8 by 8 surface only gives the
  // renderer something to draw into.
  auto texture = [&] {
    return CachedTexture{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 16), 0, 0,
        16, 16};
  };
  {
    // The cache lives in an inner block so that it is gone before the renderer its textures belong
    // to.
    TextureCache<int, IntKeyHash> cache(3 * 16 * 16 * 4);  // room for three
    cache.Insert(1, texture());
    cache.Insert(2, texture());
    cache.NextFrame();  // both were drawn in the frame that ended
    // This Find also marks 1 as drawn, which is why 1 outlives the next frame and 2 does not.
    EXPECT_NE(cache.Find(1), nullptr);
    cache.NextFrame();  // 2 was not drawn in the last frame
    EXPECT_NE(cache.Find(1), nullptr);
    EXPECT_EQ(cache.Find(2), nullptr);

    // Over the budget, what this frame has not drawn goes first.
    cache.NextFrame();
    cache.Insert(3, texture());
    cache.Insert(4, texture());
    EXPECT_EQ(cache.Size(), 3u);
    // Entries 1, 3 and 4 fill the 3072 bytes. The fourth texture pushes out 1, the only one not
    // drawn in this frame.
    cache.Insert(5, texture());
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_NE(cache.Find(3), nullptr);
    EXPECT_NE(cache.Find(5), nullptr);
    EXPECT_EQ(cache.Size(), 3u);

    // A canvas that is never cleared still stays within the budget.
    for (int k = 10; k < 30; ++k) cache.Insert(k, texture());
    EXPECT_LE(cache.Size(), 3u);
    EXPECT_NE(cache.Find(29), nullptr);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(TextureCacheTest, KeepsAScreenThatComesBackWithinWhatItMayKeep) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  auto texture = [&] {
    return CachedTexture{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 16), 0, 0,
        16, 16};
  };
  // The bytes of one entry, so that the limits below read as numbers of entries.
  const std::size_t one = 16 * 16 * 4;
  {
    // Resting: drawn in the last 3 frames, or settled after 5 frames drawn; 4 entries
    // kept when not drawn.
    TextureCache<int, IntKeyHash> cache(100 * one, 4 * one, 3, 5);
    cache.Insert(1, texture());  // a screen shown for a while
    // With the insert, 1 is drawn in six frames, enough to settle.
    for (int frame = 0; frame < 5; ++frame) {
      cache.NextFrame();
      ASSERT_NE(cache.Find(1), nullptr);
    }
    cache.Insert(2, texture());  // a number shown once
    cache.NextFrame();
    cache.NextFrame();
    // Finding 2 counts as a second frame drawn, still short of the five it needs to settle. Its
    // rest is counted anew from here, so the four frames that follow outlast the limit of three.
    EXPECT_NE(cache.Find(2), nullptr) << "drawn two frames ago: it rests";
    for (int frame = 0; frame < 4; ++frame) cache.NextFrame();
    EXPECT_EQ(cache.Find(2), nullptr) << "not drawn for longer than it rests";
    for (int frame = 0; frame < 100; ++frame) cache.NextFrame();
    EXPECT_NE(cache.Find(1), nullptr) << "a settled entry comes back";

    // Over what it may keep, the entries drawn in the fewest frames go first.
    for (int k = 10; k < 16; ++k) cache.Insert(k, texture());
    // After the second call the frame just ended drew nothing, so all seven entries count against
    // the limit of four. Entry 1 was drawn in seven frames and the others in one, so it stays.
    cache.NextFrame();
    cache.NextFrame();
    EXPECT_NE(cache.Find(1), nullptr);
    EXPECT_LE(cache.Size(), 4u);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Platform
