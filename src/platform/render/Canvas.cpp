#include "platform/render/Canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PixelBlend.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Sprites.h"
#include "platform/render/SurfaceBaker.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureCache.h"

namespace Platform {

namespace {

constexpr std::uint64_t kSignatureSeed = 0x243F6A8885A308D3u;

constexpr float kFeather = 1.0f;  // width of the anti-aliased fringe, in pixels
// Memory each texture cache may hold before it drops what the frame has not drawn yet.
constexpr std::size_t kCacheBudgetBytes = 64u << 20;
// Of that, what the entries not drawn in the last frame may hold: those drawn in the
// last second, or in a second's frames or more (see TextureCache).
constexpr std::size_t kCacheKeptBytes = 24u << 20;
constexpr unsigned kCacheRestFrames = 60;
constexpr unsigned kCacheSettledFrames = 60;
// Largest coordinate drawn through the baked paths; beyond it the renderer's own path.
constexpr float kBakeLimit = 1 << 20;

SDL_Color ToSdl(Color c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

std::uint32_t Pack(Color c) {
  return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
         (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

std::size_t Mix(std::size_t h, std::uint64_t v) {
  h ^= static_cast<std::size_t>(v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
  return h;
}

bool InBakeRange(float v) { return std::abs(v) < kBakeLimit; }

// A sprite as the software path bakes it: its atlas pixels, the sizes of its parts on
// the screen (one part when it is drawn whole, nine when sliced), mirroring and tint.
struct SpriteKey {
  const SpriteAtlas* atlas = nullptr;
  unsigned generation = 0;
  int src[5] = {};   // x, y, w, h, border
  int part[6] = {};  // column widths, then row heights
  std::uint32_t tint = 0;
  bool sliced = false;
  bool flipX = false;
  friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
};

struct SpriteKeyHash {
  std::size_t operator()(const SpriteKey& k) const {
    std::size_t h = std::hash<const void*>()(k.atlas);
    h = Mix(h, k.generation);
    for (int v : k.src) h = Mix(h, static_cast<std::uint32_t>(v));
    for (int v : k.part) h = Mix(h, static_cast<std::uint32_t>(v));
    return Mix(
        h, (static_cast<std::uint64_t>(k.tint) << 2) | (k.sliced ? 2u : 0u) | (k.flipX ? 1u : 0u));
  }
};

// A block of text by what it shows: each glyph's face, code point, whole-pixel place
// relative to the block and colour. Moving the block keeps its texture.
struct TextKey {
  struct Glyph {
    const FontFace* face = nullptr;
    std::uint32_t codepoint = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t color = 0;
    friend bool operator==(const Glyph&, const Glyph&) = default;
  };
  std::vector<Glyph> glyphs;
  friend bool operator==(const TextKey&, const TextKey&) = default;
};

struct TextKeyHash {
  std::size_t operator()(const TextKey& k) const {
    std::size_t h = k.glyphs.size();
    for (const auto& g : k.glyphs) {
      h = Mix(h, reinterpret_cast<std::uintptr_t>(g.face));
      h = Mix(h, (static_cast<std::uint64_t>(g.codepoint) << 32) | g.color);
      h = Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(g.x)) << 32) |
                     static_cast<std::uint32_t>(g.y));
    }
    return h;
  }
};

// The format with alpha whose channels sit where the window's do.
std::uint32_t TextureFormatFor(std::uint32_t windowFormat) {
  switch (windowFormat) {
    case SDL_PIXELFORMAT_ABGR8888:
    case SDL_PIXELFORMAT_BGR888:
      return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBA8888:
    case SDL_PIXELFORMAT_RGBX8888:
      return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRA8888:
    case SDL_PIXELFORMAT_BGRX8888:
      return SDL_PIXELFORMAT_BGRA8888;
    default:
      return SDL_PIXELFORMAT_ARGB8888;
  }
}

void AppendRoundedRect(std::vector<float>& xy, const RectF& r, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  if (radius < 0.5f) {
    xy.insert(xy.end(), {r.x, r.y, r.Right(), r.y, r.Right(), r.Bottom(), r.x, r.Bottom()});
    return;
  }
  int steps = std::clamp(static_cast<int>(std::ceil(radius * 0.6f)), 3, 24);
  const float cx[4] = {r.Right() - radius, r.Right() - radius, r.x + radius, r.x + radius};
  const float cy[4] = {r.y + radius, r.Bottom() - radius, r.Bottom() - radius, r.y + radius};
  const float start[4] = {-90, 0, 90, 180};
  for (int c = 0; c < 4; ++c) {
    for (int s = 0; s <= steps; ++s) {
      float a = (start[c] + 90.0f * static_cast<float>(s) / static_cast<float>(steps)) *
                std::numbers::pi_v<float> / 180.0f;
      xy.push_back(cx[c] + std::cos(a) * radius);
      xy.push_back(cy[c] + std::sin(a) * radius);
    }
  }
}

void AppendCircle(std::vector<float>& xy, float cx, float cy, float radius) {
  int steps = std::clamp(static_cast<int>(std::ceil(radius * 0.8f)), 12, 160);
  for (int s = 0; s < steps; ++s) {
    float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(steps);
    xy.push_back(cx + std::cos(a) * radius);
    xy.push_back(cy + std::sin(a) * radius);
  }
}

// Outward unit normals at each vertex of a closed polygon (average of the two edges),
// scaled so that offsetting by them moves both edges by one unit. Works for either winding.
std::vector<float> VertexNormals(const std::vector<float>& xy) {
  std::size_t n = xy.size() / 2;
  double area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    area += static_cast<double>(xy[2 * i]) * xy[2 * j + 1] -
            static_cast<double>(xy[2 * j]) * xy[2 * i + 1];
  }
  float sign = area >= 0 ? 1.0f : -1.0f;
  std::vector<float> normals(xy.size());
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t p = (i + n - 1) % n, q = (i + 1) % n;
    auto edgeNormal = [&](std::size_t a, std::size_t b, float& nx, float& ny) {
      float dx = xy[2 * b] - xy[2 * a], dy = xy[2 * b + 1] - xy[2 * a + 1];
      float len = std::sqrt(dx * dx + dy * dy);
      if (len < 1e-6f) {
        nx = ny = 0;
        return;
      }
      nx = sign * dy / len;
      ny = -sign * dx / len;
    };
    float n1x, n1y, n2x, n2y;
    edgeNormal(p, i, n1x, n1y);
    edgeNormal(i, q, n2x, n2y);
    float mx = n1x + n2x, my = n1y + n2y;
    float len = std::sqrt(mx * mx + my * my);
    if (len < 1e-6f) {
      normals[2 * i] = n1x;
      normals[2 * i + 1] = n1y;
      continue;
    }
    mx /= len;
    my /= len;
    float cosHalf = std::max(0.25f, mx * n1x + my * n1y);
    normals[2 * i] = mx / cosHalf;
    normals[2 * i + 1] = my / cosHalf;
  }
  return normals;
}

}  // namespace

struct Canvas::Caches {
  TextureCache<SpriteKey, SpriteKeyHash> sprites{kCacheBudgetBytes, kCacheKeptBytes,
                                                 kCacheRestFrames, kCacheSettledFrames};
  TextureCache<TextKey, TextKeyHash> texts{kCacheBudgetBytes, kCacheKeptBytes, kCacheRestFrames,
                                           kCacheSettledFrames};
  // Rendered glyphs (RGBA32, white, coverage in alpha) by size, weight and code point.
  std::unordered_map<std::uint64_t, SDL_Surface*> glyphs;

  ~Caches() {
    for (auto& [key, bitmap] : glyphs) {
      if (bitmap != nullptr) SDL_FreeSurface(bitmap);
    }
  }
};

Canvas::Canvas(SDL_Renderer* renderer, SDL_Surface* surface, bool hardware,
               std::uint32_t textureFormat)
    : renderer_(renderer),
      surface_(surface),
      hardware_(hardware),
      textureFormat_(textureFormat),
      caches_(std::make_unique<Caches>()) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<Canvas> Canvas::CreateOffscreenReference(int width, int height) {
  std::unique_ptr<Canvas> canvas = CreateOffscreen(width, height);
  canvas->drawsPixels_ = false;
  return canvas;
}

std::unique_ptr<Canvas> Canvas::CreateOffscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height),
                                                        32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    throw std::runtime_error(std::string("Cannot create an offscreen surface: ") + SDL_GetError());
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    SDL_FreeSurface(surface);
    throw std::runtime_error(std::string("Cannot create the software renderer: ") + SDL_GetError());
  }
  return std::unique_ptr<Canvas>(new Canvas(renderer, surface, false, SDL_PIXELFORMAT_RGBA32));
}

namespace {

// SDL shows a software renderer's picture through a texture of an OpenGL renderer
// when it can ("framebuffer acceleration"). Where no hardware renderer is wanted or
// found, that OpenGL is a software one too (llvmpipe under Xvfb), and every frame
// would be drawn twice on the CPU: the software renderer's window is shown as a plain
// window surface instead, unless the hint was set from outside.
void ShowSoftwareFramesPlainly() {
  if (SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

}  // namespace

std::unique_ptr<Canvas> Canvas::CreateForWindow(SDL_Window* window) {
  // Asked for by name, SDL makes its software renderer whatever the flags say.
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
      driver != nullptr && SDL_strcasecmp(driver, "software") == 0) {
    ShowSoftwareFramesPlainly();
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) {
    Debug::LogWarning(std::string("No hardware renderer (") + SDL_GetError() +
                      "); drawing in software");
    ShowSoftwareFramesPlainly();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    throw std::runtime_error(std::string("Cannot create a renderer for the window: ") +
                             SDL_GetError());
  }
  // Asked for an accelerated one, SDL may still pick its software renderer (a render
  // driver hint does that), so ask the renderer what it is.
  SDL_RendererInfo info{};
  bool hardware = SDL_GetRendererInfo(renderer, &info) == 0 &&
                  (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
                  (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  std::uint32_t format = TextureFormatFor(SDL_GetWindowPixelFormat(window));
  return std::unique_ptr<Canvas>(new Canvas(renderer, nullptr, hardware, format));
}

void Canvas::ReleaseBackdrop() {
  if (backdrop_ != nullptr) SDL_DestroyTexture(backdrop_);
  backdrop_ = nullptr;
  backdropKept_ = false;
}

void Canvas::PrepareBackdropPixels() {
  if (PixelTarget() == nullptr) return;
  if (backdropPixels_ != nullptr &&
      (backdropPixels_->w != surface_->w || backdropPixels_->h != surface_->h)) {
    SDL_FreeSurface(backdropPixels_);
    backdropPixels_ = nullptr;
  }
  // One surface kept from dim to dim; a new one is cleared, so its memory is there.
  if (backdropPixels_ == nullptr) {
    backdropPixels_ =
        SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, surface_->format->format);
  }
}

void Canvas::DropTextures() {
  ReleaseBackdrop();
  if (backdropPixels_ != nullptr) SDL_FreeSurface(backdropPixels_);
  backdropPixels_ = nullptr;
  skipNext_ = skipping_ = false;
  lastBehind_.reset();
  for (auto& [atlas, t] : atlases_) SDL_DestroyTexture(t.texture);
  atlases_.clear();
  caches_->sprites.Clear();
  caches_->texts.Clear();
}

Canvas::~Canvas() {
  DropTextures();
  SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

int Canvas::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Canvas::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Canvas::ResizeOffscreen(int width, int height) {
  if (surface_ == nullptr) return;
  if (surface_->w == width && surface_->h == height) return;
  // Textures belong to the renderer, which is replaced with the surface.
  DropTextures();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                            SDL_PIXELFORMAT_RGBA32);
  if (surface_ == nullptr)
    throw std::runtime_error(std::string("Cannot resize: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr)
    throw std::runtime_error(std::string("Cannot resize: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  clips_.clear();
}

void Canvas::BeginSignature() {
  signing_ = true;
  dimAt_.reset();
}

std::uint64_t Canvas::EndSignature() {
  signing_ = false;
  clips_.clear();
  ApplyClip();
  // The next frame may start from the kept dimmed picture when what lies behind the
  // dim would be drawn as it was then.
  skipNext_ = KeepsBackdrop() && dimAt_ && *dimAt_ == backdropBehind_;
  return signature_;
}

bool Canvas::KeepsBackdrop() const { return backdrop_ != nullptr || backdropKept_; }

void Canvas::DimAll(Color dim) {
  const RectF all{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
  if (dim.a == 0) return;
  const bool first = !dimmed_;
  dimmed_ = true;
  // What lies behind: everything drawn so far.
  const std::uint64_t behind = signature_;
  if (signing_) {
    if (first) dimAt_ = behind;
    FillRect(all, dim);
    return;
  }
  if (first) dimmedLastFrame_ = true;
  // The surface the dimmed picture may be kept in is made with the first dim, a frame
  // before it is kept: making it (the system handing over its memory) costs more than
  // a frame.
  if (first) PrepareBackdropPixels();
  if (skipping_ && first) {
    skipping_ = false;
    const SDL_Rect whole{0, 0, Width(), Height()};
    if (backdropKept_) {
      SDL_RenderFlush(renderer_);
      PixelBlend::Copy(backdropPixels_, whole, surface_, 0, 0, whole);
    } else {
      SDL_RenderCopy(renderer_, backdrop_, nullptr, &whole);
    }
    return;
  }
  FillWhole(all, dim);
  // A software renderer blends slowly: the dimmed picture is kept for the frames
  // that would draw it again. It is kept only when what lies behind is what the
  // last dimmed frame had there: behind a moving scene a copy made every frame would
  // never be used.
  if (!first || hardware_) return;
  ReleaseBackdrop();
  const bool steady = lastBehind_ && *lastBehind_ == behind;
  lastBehind_ = behind;
  if (!steady) return;
  SDL_RenderFlush(renderer_);
  if (PixelTarget() != nullptr) {
    // Offscreen, the picture is kept as pixels the canvas copies back itself.
    PrepareBackdropPixels();
    const SDL_Rect whole{0, 0, surface_->w, surface_->h};
    if (PixelBlend::CanBlit(surface_, backdropPixels_)) {
      PixelBlend::Copy(surface_, whole, backdropPixels_, 0, 0, whole);
      backdropKept_ = true;
    } else {
      backdrop_ = SDL_CreateTextureFromSurface(renderer_, surface_);
    }
  } else {
    const int w = Width(), h = Height();
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (copy != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                copy->pixels, copy->pitch) == 0) {
      backdrop_ = SDL_CreateTextureFromSurface(renderer_, copy);
    }
    if (copy != nullptr) SDL_FreeSurface(copy);
  }
  if (backdrop_ != nullptr) SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
  if (KeepsBackdrop()) backdropBehind_ = behind;
}

void Canvas::Sign(std::uint64_t value) {
  // The finaliser of a 64-bit hash, chained: order matters, as it does on screen.
  std::uint64_t h = signature_ ^ (value + 0x9E3779B97F4A7C15u + (signature_ << 6));
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDu;
  h ^= h >> 33;
  signature_ = h;
}

void Canvas::SignFloat(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Sign(bits);
}

void Canvas::SignRect(const RectF& rect) {
  SignFloat(rect.x);
  SignFloat(rect.y);
  SignFloat(rect.w);
  SignFloat(rect.h);
}

void Canvas::SignColor(Color color) { Sign(Pack(color)); }

void Canvas::SignSprite(const Sprite& sprite) {
  Sign(reinterpret_cast<std::uintptr_t>(sprite.atlas));
  Sign(static_cast<std::uint64_t>(static_cast<std::uint32_t>(sprite.x)) << 32 |
       static_cast<std::uint32_t>(sprite.y));
  Sign(static_cast<std::uint64_t>(static_cast<std::uint32_t>(sprite.w)) << 32 |
       static_cast<std::uint32_t>(sprite.h));
  Sign(static_cast<std::uint64_t>(static_cast<std::uint32_t>(sprite.border)) << 1 |
       (sprite.flipX ? 1u : 0u));
}

void Canvas::Clear(Color color) {
  // A clear starts a frame, and its signature.
  signature_ = kSignatureSeed;
  Sign(static_cast<std::uint64_t>(Width()) << 32 | static_cast<std::uint32_t>(Height()));
  SignColor(color);
  dimmed_ = false;
  if (signing_) {
    dimAt_.reset();
    ApplyClip();  // signs the clip, as drawing does below
    return;
  }
  // Behind an unchanged modal dim nothing needs drawing: the kept picture follows.
  skipping_ = std::exchange(skipNext_, false);
  if (!std::exchange(dimmedLastFrame_, false)) {
    lastBehind_.reset();
    ReleaseBackdrop();  // no dim any more: let it go
  }
  // A clear starts a frame: what the last one did not draw leaves the caches.
  caches_->sprites.NextFrame();
  caches_->texts.NextFrame();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (PixelTarget() != nullptr) SDL_RenderFlush(renderer_);
  if (!PixelBlend::SetAll(PixelTarget(), color)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  ApplyClip();
}

void Canvas::Present() {
  if (surface_ == nullptr) SDL_RenderPresent(renderer_);
}

void Canvas::FillRect(const RectF& rect, Color color) {
  if (rect.Empty() || color.a == 0) return;
  Sign(2);
  SignRect(rect);
  SignColor(color);
  if (Skipped()) return;
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void Canvas::FillWhole(const RectF& all, Color color) {
  // An offscreen surface is blended in place, many pixels at a time, with the
  // renderer's own arithmetic: the same picture as its fill, which goes pixel by
  // pixel.
  if (PixelTarget() == nullptr || color.a == 0) {
    FillRect(all, color);
    return;
  }
  Sign(2);
  SignRect(all);
  SignColor(color);
  if (Skipped()) return;
  SDL_RenderFlush(renderer_);
  if (PixelBlend::FillAll(surface_, color)) return;
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_FRect r{all.x, all.y, all.w, all.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void Canvas::DrawRect(const RectF& rect, Color color, float thickness) {
  if (rect.Empty() || color.a == 0) return;
  float t = std::min({thickness, rect.w * 0.5f, rect.h * 0.5f});
  FillRect(RectF{rect.x, rect.y, rect.w, t}, color);
  FillRect(RectF{rect.x, rect.Bottom() - t, rect.w, t}, color);
  FillRect(RectF{rect.x, rect.y + t, t, rect.h - 2 * t}, color);
  FillRect(RectF{rect.Right() - t, rect.y + t, t, rect.h - 2 * t}, color);
}

void Canvas::FillConvex(const std::vector<float>& xy, Color color) {
  std::size_t n = xy.size() / 2;
  if (n < 3 || color.a == 0) return;
  Sign(3);
  for (float v : xy) SignFloat(v);
  SignColor(color);
  if (Skipped()) return;
  std::vector<float> normals = VertexNormals(xy);
  SDL_Color solid = ToSdl(color);
  SDL_Color clear = ToSdl(color.Faded(0));
  std::vector<SDL_Vertex> v;
  v.reserve(1 + 2 * n);
  float cx = 0, cy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    cx += xy[2 * i];
    cy += xy[2 * i + 1];
  }
  v.push_back(SDL_Vertex{{cx / n, cy / n}, solid, {0, 0}});
  float h = kFeather * 0.5f;
  for (std::size_t i = 0; i < n; ++i) {
    float nx = normals[2 * i], ny = normals[2 * i + 1];
    v.push_back(SDL_Vertex{{xy[2 * i] - nx * h, xy[2 * i + 1] - ny * h}, solid, {0, 0}});
    v.push_back(SDL_Vertex{{xy[2 * i] + nx * h, xy[2 * i + 1] + ny * h}, clear, {0, 0}});
  }
  std::vector<int> idx;
  idx.reserve(n * 9);
  for (std::size_t i = 0; i < n; ++i) {
    int a = static_cast<int>(1 + 2 * i), b = static_cast<int>(1 + 2 * ((i + 1) % n));
    idx.insert(idx.end(), {0, a, b, a, a + 1, b, b, a + 1, b + 1});
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void Canvas::StrokeClosed(const std::vector<float>& xy, Color color, float thickness) {
  std::size_t n = xy.size() / 2;
  if (n < 2 || color.a == 0 || thickness <= 0) return;
  Sign(4);
  for (float v : xy) SignFloat(v);
  SignColor(color);
  SignFloat(thickness);
  if (Skipped()) return;
  if (thickness < 1) {
    color = color.Faded(thickness);
    thickness = 1;
  }
  std::vector<float> normals = VertexNormals(xy);
  SDL_Color solid = ToSdl(color);
  SDL_Color clear = ToSdl(color.Faded(0));
  // Four rings from the inside out: fringe, inner edge, outer edge, fringe. The path is
  // the outer edge of the stroke, so the stroke stays inside the shape's bounds.
  const float offsets[4] = {-thickness - kFeather * 0.5f, -thickness + kFeather * 0.5f,
                            -kFeather * 0.5f, kFeather * 0.5f};
  std::vector<SDL_Vertex> v;
  v.reserve(4 * n);
  for (std::size_t i = 0; i < n; ++i) {
    for (int ring = 0; ring < 4; ++ring) {
      float o = offsets[ring];
      v.push_back(
          SDL_Vertex{{xy[2 * i] + normals[2 * i] * o, xy[2 * i + 1] + normals[2 * i + 1] * o},
                     ring == 0 || ring == 3 ? clear : solid,
                     {0, 0}});
    }
  }
  std::vector<int> idx;
  idx.reserve(n * 18);
  for (std::size_t i = 0; i < n; ++i) {
    int a = static_cast<int>(4 * i), b = static_cast<int>(4 * ((i + 1) % n));
    for (int ring = 0; ring < 3; ++ring) {
      idx.insert(idx.end(),
                 {a + ring, a + ring + 1, b + ring, b + ring, a + ring + 1, b + ring + 1});
    }
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void Canvas::FillRoundedRect(const RectF& rect, float radius, Color color) {
  if (rect.Empty()) return;
  if (radius < 0.5f) {
    FillRect(rect, color);
    return;
  }
  std::vector<float> xy;
  AppendRoundedRect(xy, rect, radius);
  FillConvex(xy, color);
}

void Canvas::DrawRoundedRect(const RectF& rect, float radius, Color color, float thickness) {
  if (rect.Empty()) return;
  std::vector<float> xy;
  AppendRoundedRect(xy, rect, radius);
  StrokeClosed(xy, color, thickness);
}

void Canvas::FillCircle(float cx, float cy, float radius, Color color) {
  if (radius <= 0) return;
  std::vector<float> xy;
  AppendCircle(xy, cx, cy, radius);
  FillConvex(xy, color);
}

void Canvas::DrawCircle(float cx, float cy, float radius, Color color, float thickness) {
  if (radius <= 0) return;
  std::vector<float> xy;
  AppendCircle(xy, cx, cy, radius);
  StrokeClosed(xy, color, thickness);
}

void Canvas::DrawLine(float x0, float y0, float x1, float y1, Color color, float thickness) {
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len < 1e-4f) return;
  if (thickness < 1) {
    color = color.Faded(thickness);
    thickness = 1;
  }
  float nx = -dy / len * thickness * 0.5f, ny = dx / len * thickness * 0.5f;
  FillConvex({x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny}, color);
}

SDL_Texture* Canvas::TextureFor(const SpriteAtlas* atlas) {
  AtlasTexture& entry = atlases_[atlas];
  if (entry.texture != nullptr && entry.generation == atlas->Generation()) return entry.texture;
  if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  entry.texture = Upload(atlas->Surface());
  entry.generation = atlas->Generation();
  if (entry.texture != nullptr) SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  return entry.texture;
}

SDL_Texture* Canvas::Upload(SDL_Surface* rgba) {
  SDL_Surface* converted = nullptr;
  if (!hardware_ && rgba->format->format != textureFormat_) {
    converted = SDL_ConvertSurfaceFormat(rgba, textureFormat_, 0);
  }
  SDL_Texture* texture =
      SDL_CreateTextureFromSurface(renderer_, converted != nullptr ? converted : rgba);
  if (converted != nullptr) SDL_FreeSurface(converted);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

namespace {

// The rectangle of one alpha (fully opaque, or fully clear) found by growing from the
// middle of an RGBA32 picture: the run of its middle row, then the rows above and
// below that have that alpha across the run. For the game's panels and buttons
// (rounded corners) the opaque one is everything but the rows of the corners; for a
// frame the clear one is the hole inside it.
SDL_Rect InteriorOfAlpha(const SDL_Surface* s, std::uint8_t alpha) {
  const auto* pixels = static_cast<const std::uint8_t*>(s->pixels);
  const auto opaque = [&](int x, int y) {
    return pixels[static_cast<std::size_t>(y) * s->pitch + static_cast<std::size_t>(x) * 4 + 3] ==
           alpha;
  };
  const int mx = s->w / 2, my = s->h / 2;
  if (s->w <= 0 || s->h <= 0 || !opaque(mx, my)) return SDL_Rect{0, 0, 0, 0};
  int left = mx, right = mx + 1;
  while (left > 0 && opaque(left - 1, my)) --left;
  while (right < s->w && opaque(right, my)) ++right;
  const auto rowOpaque = [&](int y) {
    for (int x = left; x < right; ++x) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  int top = my, bottom = my + 1;
  while (top > 0 && rowOpaque(top - 1)) --top;
  while (bottom < s->h && rowOpaque(bottom)) ++bottom;
  return SDL_Rect{left, top, right - left, bottom - top};
}

}  // namespace

SDL_Surface* Canvas::KeepPixels(SDL_Surface* rgba) const {
  if (PixelTarget() == nullptr) return nullptr;
  SDL_Surface* kept = SDL_ConvertSurfaceFormat(rgba, surface_->format->format, 0);
  if (kept != nullptr && !PixelBlend::CanBlit(kept, surface_)) {
    SDL_FreeSurface(kept);
    kept = nullptr;
  }
  return kept;
}

bool Canvas::DrawsPixels(const SDL_Surface* pixels) const {
  return pixels != nullptr && PixelTarget() != nullptr && PixelBlend::CanBlit(pixels, surface_);
}

SDL_Rect Canvas::PixelClip() const {
  if (clips_.empty()) return SDL_Rect{0, 0, surface_->w, surface_->h};
  const RectF& c = clips_.back();
  SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
             static_cast<int>(std::ceil(c.Right()) - std::floor(c.x)),
             static_cast<int>(std::ceil(c.Bottom()) - std::floor(c.y))};
  if (r.w <= 0 || r.h <= 0) return SDL_Rect{0, 0, 0, 0};
  return r;
}

CachedTexture Canvas::Bake(SDL_Surface* rgba) {
  CachedTexture made{nullptr, 0, 0, rgba->w, rgba->h};
  made.texture = Upload(rgba);
  if (made.texture == nullptr) return made;
  made.pixels = KeepPixels(rgba);
  // Blending is what makes the software renderer slow; an opaque part is a copy, and a
  // clear part needs no drawing at all.
  const long total = static_cast<long>(rgba->w) * rgba->h;
  const auto large = [total](const SDL_Rect& r) {
    const long area = static_cast<long>(r.w) * r.h;
    return area >= 4096 && area * 4 >= total;
  };
  const SDL_Rect clear = InteriorOfAlpha(rgba, 0);
  if (large(clear)) {
    made.opaque = clear;
    made.hollow = true;
    return made;
  }
  const SDL_Rect opaque = InteriorOfAlpha(rgba, 255);
  const long area = static_cast<long>(opaque.w) * opaque.h;
  if (area == total) {
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_NONE);
    made.copied = true;
  } else if (large(opaque)) {
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<std::uint8_t*>(rgba->pixels) +
            static_cast<std::size_t>(opaque.y) * rgba->pitch +
            static_cast<std::size_t>(opaque.x) * 4,
        opaque.w, opaque.h, 32, rgba->pitch, SDL_PIXELFORMAT_RGBA32);
    if (part != nullptr) {
      made.interior = Upload(part);
      SDL_FreeSurface(part);
    }
    if (made.interior != nullptr) {
      SDL_SetTextureBlendMode(made.interior, SDL_BLENDMODE_NONE);
      made.opaque = opaque;
    }
  }
  return made;
}

void Canvas::DrawBaked(const CachedTexture& baked, const SDL_Rect& d) {
  if (baked.texture == nullptr) return;
  if (DrawsPixels(baked.pixels)) {
    // The same copies as below, by the canvas itself: the renderer's copy of an opaque
    // picture writes past the CPU's caches, and its blending goes pixel by pixel.
    SDL_RenderFlush(renderer_);
    const SDL_Rect clip = PixelClip();
    const SDL_Rect whole{0, 0, baked.w, baked.h};
    if (baked.copied) {
      PixelBlend::Copy(baked.pixels, whole, surface_, d.x, d.y, clip);
      return;
    }
    if (baked.interior == nullptr && !baked.hollow) {
      PixelBlend::Blend(baked.pixels, whole, surface_, d.x, d.y, clip);
      return;
    }
    const SDL_Rect& o = baked.opaque;
    if (!baked.hollow) PixelBlend::Copy(baked.pixels, o, surface_, d.x + o.x, d.y + o.y, clip);
    const SDL_Rect bands[4] = {{0, 0, baked.w, o.y},
                               {0, o.y + o.h, baked.w, baked.h - o.y - o.h},
                               {0, o.y, o.x, o.h},
                               {o.x + o.w, o.y, baked.w - o.x - o.w, o.h}};
    for (const SDL_Rect& band : bands) {
      if (band.w <= 0 || band.h <= 0) continue;
      PixelBlend::Blend(baked.pixels, band, surface_, d.x + band.x, d.y + band.y, clip);
    }
    return;
  }
  if (baked.interior == nullptr && !baked.hollow) {
    SDL_RenderCopy(renderer_, baked.texture, nullptr, &d);
    return;
  }
  // The interior copied (or, clear, left out), then the bands around it blended
  // (textures and the rectangle drawn have the same size).
  const SDL_Rect& o = baked.opaque;
  if (!baked.hollow) {
    const SDL_Rect inner{d.x + o.x, d.y + o.y, o.w, o.h};
    SDL_RenderCopy(renderer_, baked.interior, nullptr, &inner);
  }
  const SDL_Rect bands[4] = {{0, 0, baked.w, o.y},
                             {0, o.y + o.h, baked.w, baked.h - o.y - o.h},
                             {0, o.y, o.x, o.h},
                             {o.x + o.w, o.y, baked.w - o.x - o.w, o.h}};
  for (const SDL_Rect& band : bands) {
    if (band.w <= 0 || band.h <= 0) continue;
    const SDL_Rect to{d.x + band.x, d.y + band.y, band.w, band.h};
    SDL_RenderCopy(renderer_, baked.texture, &band, &to);
  }
}

bool Canvas::Visible(int x, int y, int w, int h) const {
  int x0 = 0, y0 = 0, x1 = Width(), y1 = Height();
  if (!clips_.empty()) {
    const RectF& c = clips_.back();
    x0 = std::max(x0, static_cast<int>(std::floor(c.x)));
    y0 = std::max(y0, static_cast<int>(std::floor(c.y)));
    x1 = std::min(x1, static_cast<int>(std::ceil(c.Right())));
    y1 = std::min(y1, static_cast<int>(std::ceil(c.Bottom())));
  }
  return x < x1 && y < y1 && x + w > x0 && y + h > y0;
}

void Canvas::DrawSpriteBaked(const Sprite& sprite, const RectF& dst, Color tint) {
  // The renderer places a copy on the rectangle truncated to whole pixels.
  SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
             static_cast<int>(dst.h)};
  if (d.w <= 0 || d.h <= 0 || !Visible(d.x, d.y, d.w, d.h)) return;
  if (!sprite.flipX && tint == Colors::White && d.w == sprite.w && d.h == sprite.h) {
    if (SDL_Surface* atlas = sprite.atlas->Surface(); DrawsPixels(atlas)) {
      SDL_RenderFlush(renderer_);
      PixelBlend::Blend(atlas, SDL_Rect{sprite.x, sprite.y, sprite.w, sprite.h}, surface_, d.x, d.y,
                        PixelClip());
      return;
    }
    SDL_Texture* texture = TextureFor(sprite.atlas);
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Rect src{sprite.x, sprite.y, sprite.w, sprite.h};
    SDL_RenderCopy(renderer_, texture, &src, &d);
    return;
  }
  SpriteKey key;
  key.atlas = sprite.atlas;
  key.generation = sprite.atlas->Generation();
  key.src[0] = sprite.x;
  key.src[1] = sprite.y;
  key.src[2] = sprite.w;
  key.src[3] = sprite.h;
  key.part[0] = d.w;
  key.part[3] = d.h;
  key.tint = Pack(tint);
  key.flipX = sprite.flipX;
  const CachedTexture* baked = caches_->sprites.Find(key);
  if (baked == nullptr) {
    CachedTexture made{nullptr, 0, 0, d.w, d.h};
    if (SDL_Surface* s =
            SurfaceBaker::Stretched(sprite.atlas->Surface(), sprite.x, sprite.y, sprite.w, sprite.h,
                                    d.w, d.h, sprite.flipX, tint)) {
      made = Bake(s);
      SDL_FreeSurface(s);
    }
    baked = &caches_->sprites.Insert(key, made);
  }
  DrawBaked(*baked, d);
}

void Canvas::DrawSpriteSlicedBaked(const Sprite& sprite, const int sx[4], const int sy[4],
                                   const float dx[4], const float dy[4], Color tint) {
  // The edges are whole pixels already.
  const int ix[4] = {static_cast<int>(dx[0]), static_cast<int>(dx[1]), static_cast<int>(dx[2]),
                     static_cast<int>(dx[3])};
  const int iy[4] = {static_cast<int>(dy[0]), static_cast<int>(dy[1]), static_cast<int>(dy[2]),
                     static_cast<int>(dy[3])};
  SDL_Rect d{ix[0], iy[0], ix[3] - ix[0], iy[3] - iy[0]};
  if (d.w <= 0 || d.h <= 0 || !Visible(d.x, d.y, d.w, d.h)) return;
  SpriteKey key;
  key.atlas = sprite.atlas;
  key.generation = sprite.atlas->Generation();
  key.src[0] = sprite.x;
  key.src[1] = sprite.y;
  key.src[2] = sprite.w;
  key.src[3] = sprite.h;
  key.src[4] = sprite.border;
  for (int i = 0; i < 3; ++i) {
    key.part[i] = ix[i + 1] - ix[i];
    key.part[3 + i] = iy[i + 1] - iy[i];
  }
  key.tint = Pack(tint);
  key.sliced = true;
  const CachedTexture* baked = caches_->sprites.Find(key);
  if (baked == nullptr) {
    CachedTexture made{nullptr, 0, 0, d.w, d.h};
    if (SDL_Surface* s = SurfaceBaker::Sliced(sprite.atlas->Surface(), sx, sy, ix, iy, tint)) {
      made = Bake(s);
      SDL_FreeSurface(s);
    }
    baked = &caches_->sprites.Insert(key, made);
  }
  DrawBaked(*baked, d);
}

void Canvas::DrawSprite(const Sprite& sprite, const RectF& dst, Color tint, float degrees) {
  if (!sprite.Valid() || dst.Empty() || tint.a == 0) return;
  Sign(5);
  SignSprite(sprite);
  SignRect(dst);
  SignColor(tint);
  SignFloat(degrees);
  if (Skipped()) return;
  if (!hardware_ && degrees == 0 && InBakeRange(dst.x) && InBakeRange(dst.y) &&
      InBakeRange(dst.w) && InBakeRange(dst.h)) {
    DrawSpriteBaked(sprite, dst, tint);
    return;
  }
  SDL_Texture* texture = TextureFor(sprite.atlas);
  if (texture == nullptr) return;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_Rect src{sprite.x, sprite.y, sprite.w, sprite.h};
  SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  SDL_RendererFlip flip = sprite.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (degrees == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture, &src, &d);
  } else {
    SDL_RenderCopyExF(renderer_, texture, &src, &d, degrees, nullptr, flip);
  }
}

void Canvas::DrawSpriteSliced(const Sprite& sprite, const RectF& dst, Color tint,
                              float borderScale) {
  if (!sprite.Valid() || dst.Empty() || tint.a == 0) return;
  if (sprite.border <= 0) {
    DrawSprite(sprite, dst, tint);
    return;
  }
  Sign(6);
  SignSprite(sprite);
  SignRect(dst);
  SignColor(tint);
  SignFloat(borderScale);
  if (Skipped()) return;
  int b = sprite.border;
  float bd = std::min({b * borderScale, dst.w * 0.5f, dst.h * 0.5f});
  const int sx[4] = {sprite.x, sprite.x + b, sprite.x + sprite.w - b, sprite.x + sprite.w};
  const int sy[4] = {sprite.y, sprite.y + b, sprite.y + sprite.h - b, sprite.y + sprite.h};
  // Parts meet on whole pixels so that no seam shows between them.
  const float dx[4] = {std::round(dst.x), std::round(dst.x + bd), std::round(dst.Right() - bd),
                       std::round(dst.Right())};
  const float dy[4] = {std::round(dst.y), std::round(dst.y + bd), std::round(dst.Bottom() - bd),
                       std::round(dst.Bottom())};
  if (!hardware_ && InBakeRange(dx[0]) && InBakeRange(dx[3]) && InBakeRange(dy[0]) &&
      InBakeRange(dy[3])) {
    DrawSpriteSlicedBaked(sprite, sx, sy, dx, dy, tint);
    return;
  }
  SDL_Texture* texture = TextureFor(sprite.atlas);
  if (texture == nullptr) return;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (src.w <= 0 || src.h <= 0 || d.w <= 0 || d.h <= 0) continue;
      SDL_RenderCopyF(renderer_, texture, &src, &d);
    }
  }
}

SDL_Surface* Canvas::GlyphBitmap(FontFace* face, std::uint32_t codepoint) {
  std::uint64_t key = (static_cast<std::uint64_t>(face->PixelSize()) << 40) |
                      (static_cast<std::uint64_t>(face->Bold() ? 1 : 0) << 32) | codepoint;
  auto it = caches_->glyphs.find(key);
  if (it != caches_->glyphs.end()) return it->second;
  SDL_Surface* bitmap = nullptr;
  if (SDL_Surface* s =
          TTF_RenderGlyph32_Blended(face->Handle(), codepoint, SDL_Color{255, 255, 255, 255})) {
    bitmap = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
  }
  return caches_->glyphs.emplace(key, bitmap).first->second;
}

void Canvas::DrawText(const TextLayout& layout, float x, float y, float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha <= 0 || !InBakeRange(x) || !InBakeRange(y)) return;
  Sign(7);
  SignFloat(std::round(x));
  SignFloat(std::round(y));
  SignFloat(alpha);
  for (const auto& glyph : layout.Glyphs()) {
    Sign(reinterpret_cast<std::uintptr_t>(glyph.face));
    Sign(glyph.codepoint);
    SignFloat(glyph.x);
    SignFloat(glyph.y);
    SignColor(glyph.color);
  }
  float ox = std::round(x), oy = std::round(y);
  if (!Skipped()) DrawGlyphs(layout, ox, oy, alpha);
  // The inline sprites sign (and draw) themselves.
  for (const auto& s : layout.Sprites()) {
    RectF r = s.rect;
    r.x += ox;
    r.y += oy;
    DrawSprite(Sprites::Inline(s.index), r, s.tint.Faded(alpha));
  }
}

void Canvas::DrawGlyphs(const TextLayout& layout, float ox, float oy, float alpha) {
  // Glyphs are placed on whole pixels so that they stay crisp. They are drawn as one
  // texture made when the block first shows, coloured, and faded as a whole.
  // A block far larger than the output (a very long word on one line) is baked only
  // where it can be seen, so that its texture stays the size of the output rather
  // than growing with the text. Ordinary blocks are baked whole, so that a moving or
  // scrolled block keeps its texture.
  const RectF& bounds = layout.Bounds();
  const float outW = static_cast<float>(Width()), outH = static_cast<float>(Height());
  const bool cull = bounds.w > 2 * outW || bounds.h > 2 * outH;
  const RectF visible = RectF{0, 0, outW, outH}.Intersect(CurrentClip());
  auto hidden = [&](const TextLayout::Glyph& glyph) {
    if (!cull) return false;
    const float margin = 2.0f * static_cast<float>(glyph.face->PixelSize());
    const float gx = ox + glyph.x, gy = oy + glyph.y;
    return gx + margin < visible.x || gx - margin > visible.Right() || gy + margin < visible.y ||
           gy - margin > visible.Bottom();
  };
  TextKey key;
  key.glyphs.reserve(layout.Glyphs().size());
  for (const auto& glyph : layout.Glyphs()) {
    if (glyph.color.a == 0 || hidden(glyph)) continue;
    key.glyphs.push_back(
        TextKey::Glyph{glyph.face, glyph.codepoint, static_cast<std::int32_t>(std::lround(glyph.x)),
                       static_cast<std::int32_t>(std::lround(glyph.y)), Pack(glyph.color)});
  }
  if (!key.glyphs.empty()) {
    const CachedTexture* baked = caches_->texts.Find(key);
    if (baked == nullptr) {
      std::vector<SurfaceBaker::PlacedGlyph> placed;
      placed.reserve(layout.Glyphs().size());
      for (const auto& glyph : layout.Glyphs()) {
        if (glyph.color.a == 0 || hidden(glyph)) continue;
        placed.push_back(SurfaceBaker::PlacedGlyph{
            GlyphBitmap(glyph.face, glyph.codepoint), static_cast<int>(std::lround(glyph.x)),
            static_cast<int>(std::lround(glyph.y)), glyph.color});
      }
      CachedTexture made;
      if (SDL_Surface* s = SurfaceBaker::Text(placed, made.x, made.y)) {
        made.w = s->w;
        made.h = s->h;
        made.texture = Upload(s);
        if (made.texture != nullptr) made.pixels = KeepPixels(s);
        SDL_FreeSurface(s);
      }
      baked = &caches_->texts.Insert(std::move(key), made);
    }
    if (baked->texture != nullptr) {
      const auto fade = static_cast<std::uint8_t>(std::lround(255.0f * alpha));
      SDL_Rect d{static_cast<int>(ox) + baked->x, static_cast<int>(oy) + baked->y, baked->w,
                 baked->h};
      if (fade == 255 && DrawsPixels(baked->pixels)) {
        SDL_RenderFlush(renderer_);
        PixelBlend::Blend(baked->pixels, SDL_Rect{0, 0, baked->w, baked->h}, surface_, d.x, d.y,
                          PixelClip());
        return;
      }
      SDL_SetTextureAlphaMod(baked->texture, fade);
      SDL_RenderCopy(renderer_, baked->texture, nullptr, &d);
    }
  }
}

void Canvas::ApplyClip() {
  Sign(8);
  if (!clips_.empty()) SignRect(clips_.back());
  if (signing_) return;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const RectF& c = clips_.back();
  SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
             static_cast<int>(std::ceil(c.Right()) - std::floor(c.x)),
             static_cast<int>(std::ceil(c.Bottom()) - std::floor(c.y))};
  if (r.w <= 0 || r.h <= 0) {
    // SDL treats an empty clip as "no clip"; a 1×1 clip outside the output draws nothing.
    r = SDL_Rect{-2, -2, 1, 1};
  }
  SDL_RenderSetClipRect(renderer_, &r);
}

void Canvas::PushClip(const RectF& rect) {
  RectF clip = clips_.empty() ? rect : clips_.back().Intersect(rect);
  clips_.push_back(clip);
  ApplyClip();
}

void Canvas::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

RectF Canvas::CurrentClip() const {
  if (!clips_.empty()) return clips_.back();
  return RectF{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

std::vector<std::uint8_t> Canvas::ReadPixels() const {
  int w = Width(), h = Height();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  SDL_RenderFlush(renderer_);
  if (surface_ != nullptr) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return {};
    for (int row = 0; row < h; ++row) {
      std::memcpy(
          pixels.data() + static_cast<std::size_t>(row) * w * 4,
          static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
          static_cast<std::size_t>(w) * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
  }
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    Debug::LogError(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
    return {};
  }
  return pixels;
}

bool Canvas::SavePng(const std::string& path, std::string* why) const {
  const auto failed = [&](std::string reason) {
    if (why != nullptr) {
      *why = std::move(reason);
    } else {
      Debug::LogError("Cannot write the screenshot " + path + ": " + reason);
    }
    return false;
  };
  // The image library says only that it could not open the file; a missing folder is
  // the usual cause, and worth naming.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    std::string reason = std::filesystem::exists(folder, error) ? "" : "the folder ";
    reason.append("\"").append(folder.string()).append("\"");
    reason.append(reason.front() == '"' ? " is not a folder" : " does not exist");
    return failed(std::move(reason));
  }
  std::vector<std::uint8_t> pixels = ReadPixels();
  int w = Width(), h = Height();
  if (pixels.empty()) return failed("nothing was drawn");
  // A screenshot is the opaque picture on screen; blending leaves the target's alpha
  // just short of full.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return failed(SDL_GetError());
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) return failed(IMG_GetError());
  return true;
}

}  // namespace Platform
