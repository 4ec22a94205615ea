#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/RectF.h"
#include "platform/render/Sprite.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

class FontFace;
class SpriteAtlas;
class TextLayout;
struct CachedTexture;

// Draws 2D primitives, sprites and text with SDL's 2D renderer, either into a window
// (hardware renderer when there is one, software otherwise) or into an offscreen
// surface (the headless path, which needs no video driver). Coordinates are output pixels.
class Canvas {
 public:
  // An offscreen canvas of w×h pixels drawn by the software renderer.
  static std::unique_ptr<Canvas> CreateOffscreen(int width, int height);
  // The same, with every pixel drawn by the renderer (an offscreen canvas otherwise
  // clears, blends and copies its pictures itself, to the same bytes): the picture a
  // frame must come out as, for tests.
  static std::unique_ptr<Canvas> CreateOffscreenReference(int width, int height);
  // A canvas on a window. Throws std::runtime_error when no renderer can be made.
  static std::unique_ptr<Canvas> CreateForWindow(SDL_Window* window);

  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool IsOffscreen() const { return surface_ != nullptr; }
  bool IsHardware() const { return hardware_; }
  // Output size in pixels (follows the window's size).
  int Width() const;
  int Height() const;
  // Offscreen only: a new surface of the given size (its contents are cleared).
  void ResizeOffscreen(int width, int height);

  void Clear(Color color);
  // Window only: shows what was drawn since the last present.
  void Present();

  void FillRect(const RectF& rect, Color color);
  void DrawRect(const RectF& rect, Color color, float thickness = 1);
  void FillRoundedRect(const RectF& rect, float radius, Color color);
  void DrawRoundedRect(const RectF& rect, float radius, Color color, float thickness = 1);
  void FillCircle(float cx, float cy, float radius, Color color);
  void DrawCircle(float cx, float cy, float radius, Color color, float thickness = 1);
  void DrawLine(float x0, float y0, float x1, float y1, Color color, float thickness = 1);

  // A sprite stretched over `dst`, multiplied by `tint` (alpha included), rotated by
  // `degrees` clockwise about the centre of `dst`.
  void DrawSprite(const Sprite& sprite, const RectF& dst, Color tint = Colors::White,
                  float degrees = 0);
  // A sprite in nine parts: the corners keep their size times `borderScale`, edges and
  // centre stretch.
  void DrawSpriteSliced(const Sprite& sprite, const RectF& dst, Color tint = Colors::White,
                        float borderScale = 1);
  // Laid-out text with its top-left corner at (x, y); `alpha` fades the whole block.
  void DrawText(const TextLayout& layout, float x, float y, float alpha = 1);
  // The dim of a modal panel: `dim` over the whole canvas, whatever the clip. A
  // software canvas keeps the dimmed picture; a frame whose signing pass finds the
  // same things behind the dim draws none of them and starts from that picture
  // (see BeginSignature), which is the same picture, with no blending.
  void DimAll(Color dim);
  // A dimmed picture is kept: a signing pass before drawing lets the frame use it.
  bool KeepsBackdrop() const;

  // Limits drawing to the intersection of `rect` with the current clip until PopClip.
  void PushClip(const RectF& rect);
  void PopClip();
  RectF CurrentClip() const;

  // The pixels drawn so far as RGBA bytes, row by row (Width × Height × 4).
  std::vector<std::uint8_t> ReadPixels() const;
  // Writes what was drawn so far as a PNG. Returns false on failure, with the reason
  // (a missing folder, or the library's error) in `why`, or logged without one.
  bool SavePng(const std::string& path, std::string* why = nullptr) const;

  SDL_Renderer* Renderer() const { return renderer_; }

  // Between these two, drawing calls draw nothing: each adds what it would draw
  // (shape, place, colour, sprite, glyphs, clip) to a digest begun by Clear, so that
  // two frames that would come out the same give the same signature. The window
  // draws a frame only when its signature differs from the one on screen; the next
  // frame drawn after it may start from a kept dimmed picture (DimAll).
  void BeginSignature();
  std::uint64_t EndSignature();

 private:
  struct Caches;

  Canvas(SDL_Renderer* renderer, SDL_Surface* surface, bool hardware, std::uint32_t textureFormat);

  struct AtlasTexture {
    SDL_Texture* texture = nullptr;
    unsigned generation = 0;
  };

  SDL_Texture* TextureFor(const SpriteAtlas* atlas);
  SDL_Texture* Upload(SDL_Surface* rgba);
  // A baked picture as a cached texture: with its opaque interior apart when it has
  // a large one.
  CachedTexture Bake(SDL_Surface* rgba);
  void DrawBaked(const CachedTexture& baked, const SDL_Rect& dst);
  // Offscreen: a copy of a baked picture in the surface's format, which the canvas
  // blends itself (PixelBlend); null on a window, or for a format it cannot.
  SDL_Surface* KeepPixels(SDL_Surface* rgba) const;
  bool DrawsPixels(const SDL_Surface* pixels) const;
  // The surface the canvas draws on itself: the offscreen one, unless a reference.
  SDL_Surface* PixelTarget() const { return drawsPixels_ ? surface_ : nullptr; }
  // Offscreen: the current clip in whole pixels, as the renderer is given it.
  SDL_Rect PixelClip() const;
  void DrawGlyphs(const TextLayout& layout, float ox, float oy, float alpha);
  SDL_Surface* GlyphBitmap(FontFace* face, std::uint32_t codepoint);
  // The software renderer stretches, mirrors and tints on the CPU every time it draws;
  // these draw a finished copy kept from earlier frames instead.
  void DrawSpriteBaked(const Sprite& sprite, const RectF& dst, Color tint);
  void DrawSpriteSlicedBaked(const Sprite& sprite, const int sx[4], const int sy[4],
                             const float dx[4], const float dy[4], Color tint);
  bool Visible(int x, int y, int w, int h) const;
  void ApplyClip();
  // `color` over the whole output (`all`), signed as FillRect signs it.
  void FillWhole(const RectF& all, Color color);
  void FillConvex(const std::vector<float>& xy, Color color);
  void StrokeClosed(const std::vector<float>& xy, Color color, float thickness);
  void DropTextures();
  void ReleaseBackdrop();
  void PrepareBackdropPixels();

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  bool drawsPixels_ = true;
  bool hardware_;
  // Pixel format of the textures made here: the target's channel order, with alpha, so
  // that the software renderer blends them with its fastest blitter.
  std::uint32_t textureFormat_;
  std::vector<RectF> clips_;
  std::unordered_map<const SpriteAtlas*, AtlasTexture> atlases_;
  std::unique_ptr<Caches> caches_;
  bool signing_ = false;
  std::uint64_t signature_ = 0;
  // The kept dimmed picture and the signature of what was behind it.
  SDL_Texture* backdrop_ = nullptr;
  // Offscreen, the kept picture is these pixels (backdropKept_), not a texture.
  SDL_Surface* backdropPixels_ = nullptr;
  bool backdropKept_ = false;
  std::uint64_t backdropBehind_ = 0;
  // What lay behind the dim of the last frame drawn with one.
  std::optional<std::uint64_t> lastBehind_;
  std::optional<std::uint64_t> dimAt_;  // the signing pass's first dim
  bool skipNext_ = false;               // the next frame starts from the backdrop
  bool skipping_ = false;               // drawing calls do nothing until the dim
  bool dimmed_ = false;                 // this frame has dimmed
  bool dimmedLastFrame_ = false;

  bool Skipped() const { return signing_ || skipping_; }

  void Sign(std::uint64_t value);
  void SignFloat(float value);
  void SignRect(const RectF& rect);
  void SignColor(Color color);
  void SignSprite(const Sprite& sprite);
};

}  // namespace Platform
