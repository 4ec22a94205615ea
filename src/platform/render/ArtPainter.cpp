/*
 * Draws shapes into an atlas cell by evaluating a signed distance at each pixel centre. The static
 * builders return distance functions with bounds, and the combinators wrap those functions into
 * new ones. Fill and Glow map the bounds through the current transform, let Rasterise walk the
 * covered pixels and turn each distance into a coverage, which Blend composites. Text takes its
 * coverage from a rendered font surface instead, but ends in the same Blend. Later calls paint
 * over earlier ones, so call order is layer order.
 */
#include "platform/render/ArtPainter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteAtlas.h"

namespace Platform {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

// A cell of 200 by 100 pixels gives 2 pixels per unit and a height of 50 units. The width must not
// be zero, since both values depend on dividing by it or by a scale made from it.
ArtPainter::ArtPainter(SpriteAtlas& atlas, const Sprite& cell)
    : atlas_(atlas),
      cell_(cell),
      pixelsPerUnit_(static_cast<float>(cell.w) / 100.0f),
      heightUnits_(static_cast<float>(cell.h) * 100.0f / static_cast<float>(cell.w)) {
  // The identity at the bottom of the stack keeps transforms_.back() valid at all times.
  transforms_.push_back(Transform{});
}

// Stores the combined transform, so drawing needs just the top entry. An outer offset 50 and scale
// 2 with an inner offset 10 and scale 3, unrotated, give offset 70 and scale 6.
void ArtPainter::PushTransform(float offsetX, float offsetY, float scale, float degrees) {
  const Transform& t = transforms_.back();
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  Transform n;
  // Compose: outer(t) ∘ inner(offset, scale, rotation).
  n.ox = t.ox + t.scale * (t.cos * offsetX - t.sin * offsetY);
  n.oy = t.oy + t.scale * (t.sin * offsetX + t.cos * offsetY);
  n.scale = t.scale * scale;
  // The angle-sum formulas add the two rotations without keeping either angle.
  n.cos = t.cos * c - t.sin * s;
  n.sin = t.sin * c + t.cos * s;
  transforms_.push_back(n);
}

void ArtPainter::PopTransform() {
  // The base entry stays even when pops outnumber pushes.
  if (transforms_.size() > 1) transforms_.pop_back();
}

// Maps all four corners, because a rotation can make any of them the extreme one, and returns the
// upright box around them.
RectF ArtPainter::ToUnits(const RectF& b) const {
  const Transform& t = transforms_.back();
  float xs[4] = {b.x, b.Right(), b.Right(), b.x};
  float ys[4] = {b.y, b.y, b.Bottom(), b.Bottom()};
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (int i = 0; i < 4; ++i) {
    float ux = t.ox + t.scale * (t.cos * xs[i] - t.sin * ys[i]);
    float uy = t.oy + t.scale * (t.sin * xs[i] + t.cos * ys[i]);
    minX = std::min(minX, ux);
    maxX = std::max(maxX, ux);
    minY = std::min(minY, uy);
    maxY = std::max(maxY, uy);
  }
  return RectF{minX, minY, maxX - minX, maxY - minY};
}

// Source-over blending with colour not premultiplied by alpha. The coordinates are relative to the
// cell and are not checked here, so callers must clip them or they would write into neighbouring
// cells.
void ArtPainter::Blend(int px, int py, Color color, float coverage) {
  float sa = static_cast<float>(color.a) / 255.0f * coverage;
  if (sa <= 0) return;
  auto* p = reinterpret_cast<std::uint8_t*>(
      atlas_.Pixels() + static_cast<std::size_t>(cell_.y + py) * atlas_.PitchPixels() +
      (cell_.x + px));
  float da = static_cast<float>(p[3]) / 255.0f;
  float oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  const float src[3] = {static_cast<float>(color.r), static_cast<float>(color.g),
                        static_cast<float>(color.b)};
  for (int k = 0; k < 3; ++k) {
    // Dividing by the result alpha keeps edges from darkening: coverage 0.5 over an empty pixel
    // stores the full source colour with alpha 0.5, while over an opaque pixel it stores the
    // average.
    float v = (src[k] * sa + static_cast<float>(p[k]) * da * (1 - sa)) / oa;
    p[k] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  }
  p[3] = static_cast<std::uint8_t>(std::clamp(std::lround(oa * 255.0f), 0L, 255L));
}

template <typename Coverage>
void ArtPainter::Rasterise(const RectF& unitBounds, Coverage coverage) {
  // Two spare pixels on each side leave room for the soft edge; the limits then clip to the cell,
  // which Blend relies on.
  int x0 = std::max(0, static_cast<int>(std::floor(unitBounds.x * pixelsPerUnit_)) - 2);
  int y0 = std::max(0, static_cast<int>(std::floor(unitBounds.y * pixelsPerUnit_)) - 2);
  int x1 = std::min(cell_.w, static_cast<int>(std::ceil(unitBounds.Right() * pixelsPerUnit_)) + 2);
  int y1 = std::min(cell_.h, static_cast<int>(std::ceil(unitBounds.Bottom() * pixelsPerUnit_)) + 2);
  const Transform& t = transforms_.back();
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      float ux = (static_cast<float>(px) + 0.5f) / pixelsPerUnit_;
      float uy = (static_cast<float>(py) + 0.5f) / pixelsPerUnit_;
      // Undoes the transform: subtract the offset, divide by the scale, then rotate the opposite
      // way. A scale of zero would divide by zero.
      float dx = (ux - t.ox) / t.scale, dy = (uy - t.oy) / t.scale;
      float sx = t.cos * dx + t.sin * dy, sy = -t.sin * dx + t.cos * dy;
      // The last argument is the number of pixels per shape unit, for callers that need distances
      // in pixels.
      coverage(px, py, sx, sy, t.scale * pixelsPerUnit_);
    }
  }
}

void ArtPainter::Fill(const ArtShape& shape, Color color) {
  Fill(shape, [color](float, float) { return color; });
}

void ArtPainter::Fill(const ArtShape& shape, const Paint& paint) {
  Rasterise(ToUnits(shape.bounds), [&](int px, int py, float sx, float sy, float ppu) {
    // The edge is a ramp one pixel wide at whatever scale: d = -0.5 gives coverage 1, d = 0 gives
    // 0.5 and d = 0.5 gives 0.
    float d = shape.distance(sx, sy) * ppu;
    float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
    // The paint is sampled in shape coordinates, so a gradient moves and turns with its shape.
    if (cov > 0) Blend(px, py, paint(sx, sy), cov);
  });
}

void ArtPainter::Glow(const ArtShape& shape, Color color, float radius) {
  RectF b = shape.bounds;
  // Without the larger box the halo would be cut off at the shape's own bounds.
  b = RectF{b.x - radius, b.y - radius, b.w + 2 * radius, b.h + 2 * radius};
  Rasterise(ToUnits(b), [&](int px, int py, float sx, float sy, float) {
    float d = shape.distance(sx, sy);
    // Testing d <= 0 first also avoids 0 / 0 on the outline when the radius is zero.
    float k = d <= 0 ? 1.0f : std::max(0.0f, 1.0f - d / radius);
    // Smoothstep flattens both ends of the fade: 0.5 stays 0.5, but 0.25 becomes about 0.16.
    k = k * k * (3 - 2 * k);
    if (k > 0) Blend(px, py, color, k);
  });
}

// The transform moves and scales the text, but the glyphs stay upright under a rotation.
void ArtPainter::Text(std::string_view text, float cx, float cy, float height, Color color,
                      bool bold) {
  const Transform& t = transforms_.back();
  int pixelSize = static_cast<int>(std::lround(height * t.scale * pixelsPerUnit_ * 1.35f));
  FontFace& face = FontLibrary::Instance().Face(bold, pixelSize);
  // A string_view need not end in a null character, which the SDL_ttf call requires.
  std::string s(text);
  // Rendered in white because just the alpha is used; the colour comes in through Blend.
  SDL_Surface* raw =
      TTF_RenderUTF8_Blended(face.Handle(), s.c_str(), SDL_Color{255, 255, 255, 255});
  if (raw == nullptr) return;
  // This format fixes the byte order as R, G, B, A, so alphaAt can read byte 3 of each pixel.
  SDL_Surface* surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (surf == nullptr) return;
  auto alphaAt = [&](int x, int y) {
    return static_cast<std::uint8_t*>(
        surf->pixels)[static_cast<std::size_t>(y) * surf->pitch + x * 4 + 3];
  };
  // Centre the ink, not the font's line box.
  int minX = surf->w, minY = surf->h, maxX = -1, maxY = -1;
  for (int y = 0; y < surf->h; ++y) {
    for (int x = 0; x < surf->w; ++x) {
      if (alphaAt(x, y) > 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  // Without ink, as with spaces alone, maxX is still -1 and nothing is drawn.
  if (maxX >= 0) {
    float ux = t.ox + t.scale * (t.cos * cx - t.sin * cy);
    float uy = t.oy + t.scale * (t.sin * cx + t.cos * cy);
    // The + 1 takes the far edge of the last ink column: columns 2 to 5 have their centre at 4.
    int left = static_cast<int>(std::lround(ux * pixelsPerUnit_ - (minX + maxX + 1) * 0.5f));
    int top = static_cast<int>(std::lround(uy * pixelsPerUnit_ - (minY + maxY + 1) * 0.5f));
    for (int y = minY; y <= maxY; ++y) {
      for (int x = minX; x <= maxX; ++x) {
        int px = left + x, py = top + y;
        if (px < 0 || py < 0 || px >= cell_.w || py >= cell_.h) continue;
        std::uint8_t a = alphaAt(x, y);
        if (a > 0) Blend(px, py, color, static_cast<float>(a) / 255.0f);
      }
    }
  }
  SDL_FreeSurface(surf);
}

ArtShape ArtPainter::Circle(float cx, float cy, float r) {
  return ArtShape{[=](float x, float y) { return Length(x - cx, y - cy) - r; },
                  RectF{cx - r, cy - r, 2 * r, 2 * r}};
}

// Estimates the distance from two scaled lengths. With rx = 20 and ry = 10, the point 40 to the
// right of the centre has k0 = 2 and k1 = 0.1, so the result is 20.
ArtShape ArtPainter::Ellipse(float cx, float cy, float rx, float ry) {
  return ArtShape{[=](float x, float y) {
                    float px = (x - cx), py = (y - cy);
                    float k0 = Length(px / rx, py / ry);
                    float k1 = Length(px / (rx * rx), py / (ry * ry));
                    // At the centre k1 reaches zero, so the smaller radius stands in for the
                    // division.
                    if (k1 < 1e-6f) return -std::min(rx, ry);
                    return k0 * (k0 - 1.0f) / k1;
                  },
                  RectF{cx - rx, cy - ry, 2 * rx, 2 * ry}};
}

ArtShape ArtPainter::Box(float cx, float cy, float halfW, float halfH, float radius) {
  // A larger radius would turn the inner box inside out; at the limit, a square becomes a circle.
  radius = std::min({radius, halfW, halfH});
  return ArtShape{[=](float x, float y) {
                    // Measures from a box shrunk by the radius, then takes the radius off. With
                    // half sizes 10 and radius 2, a point 13 to the right has qx = 5 and qy = -8,
                    // so the distance is 5 - 2 = 3.
                    float qx = std::abs(x - cx) - (halfW - radius);
                    float qy = std::abs(y - cy) - (halfH - radius);
                    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                           std::min(std::max(qx, qy), 0.0f) - radius;
                  },
                  RectF{cx - halfW, cy - halfH, 2 * halfW, 2 * halfH}};
}

ArtShape ArtPainter::Capsule(float ax, float ay, float bx, float by, float r) {
  float minX = std::min(ax, bx) - r, minY = std::min(ay, by) - r;
  return ArtShape{[=](float x, float y) {
                    float pax = x - ax, pay = y - ay, bax = bx - ax, bay = by - ay;
                    float len2 = bax * bax + bay * bay;
                    // The clamped projection picks the nearest point of the segment; if both ends
                    // coincide, h is 0 and the shape is a circle.
                    float h =
                        len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.0f, 1.0f) : 0.0f;
                    return Length(pax - bax * h, pay - bay * h) - r;
                  },
                  RectF{minX, minY, std::max(ax, bx) + r - minX, std::max(ay, by) + r - minY}};
}

// Needs at least one point, since the distance function reads v[0]. The bounds are gathered before
// the points are moved into it.
ArtShape ArtPainter::Polygon(std::vector<std::pair<float, float>> v) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto [x, y] : v) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  return ArtShape{
      [v = std::move(v)](float px, float py) {
        std::size_t n = v.size();
        // Distances stay squared through the loop, so one square root at the end is enough.
        float d = (px - v[0].first) * (px - v[0].first) + (py - v[0].second) * (py - v[0].second);
        float s = 1;
        for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
          float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
          float wx = px - v[i].first, wy = py - v[i].second;
          float len2 = ex * ex + ey * ey;
          float h = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
          float bx = wx - ex * h, by = wy - ey * h;
          d = std::min(d, bx * bx + by * by);
          // Flips the sign for each edge crossed to one side of the point, so an odd count means
          // inside, whichever way the points run. Pairing >= with < keeps a shared corner from
          // counting twice.
          bool c1 = py >= v[i].second, c2 = py<v[j].second, c3 = ex * wy> ey * wx;
          if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
      },
      RectF{minX, minY, maxX - minX, maxY - minY}};
}

ArtShape ArtPainter::Bumpy(float cx, float cy, float r, float amplitude, int lobes, float phase) {
  float outer = r + std::abs(amplitude);
  return ArtShape{[=](float x, float y) {
                    float a = std::atan2(y - cy, x - cx);
                    // A whole number of lobes makes the sine meet itself where atan2 jumps from pi
                    // to -pi.
                    float rr = r + amplitude * std::sin(static_cast<float>(lobes) * a + phase);
                    // The radial gap overstates the distance where the outline slants. The factor
                    // reduces it and leaves the zero line in place.
                    return (Length(x - cx, y - cy) - rr) * 0.85f;
                  },
                  RectF{cx - outer, cy - outer, 2 * outer, 2 * outer}};
}

ArtShape ArtPainter::Union(ArtShape a, ArtShape b) {
  RectF bounds = a.bounds.Union(b.bounds);
  return ArtShape{[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
                    return std::min(a(x, y), b(x, y));
                  },
                  bounds};
}

ArtShape ArtPainter::Subtract(ArtShape a, ArtShape b) {
  RectF bounds = a.bounds;
  return ArtShape{[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
                    // Negating b swaps its inside and outside, so a point must be in a and out of
                    // b. Cutting never enlarges a, whose bounds therefore still hold.
                    return std::max(a(x, y), -b(x, y));
                  },
                  bounds};
}

ArtShape ArtPainter::Intersect(ArtShape a, ArtShape b) {
  RectF bounds = a.bounds.Intersect(b.bounds);
  return ArtShape{[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) {
                    return std::max(a(x, y), b(x, y));
                  },
                  bounds};
}

ArtShape ArtPainter::Outline(ArtShape a, float width) {
  RectF bounds = a.bounds.Inset(-width);
  return ArtShape{[a = std::move(a.distance), width](float x, float y) {
                    // With width 4, the old outline gets -2 and points 2 units to either side get
                    // 0.
                    return std::abs(a(x, y)) - width * 0.5f;
                  },
                  bounds};
}

ArtShape ArtPainter::Offset(ArtShape a, float d) {
  // Bounds grow for a positive d alone; a shrunken shape still fits the old box.
  RectF bounds = a.bounds.Inset(-std::max(d, 0.0f));
  return ArtShape{[a = std::move(a.distance), d](float x, float y) { return a(x, y) - d; }, bounds};
}

ArtShape ArtPainter::Rotated(ArtShape a, float cx, float cy, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  // Bounds of the rotated box.
  const RectF& b = a.bounds;
  float xs[4] = {b.x, b.Right(), b.Right(), b.x}, ys[4] = {b.y, b.y, b.Bottom(), b.Bottom()};
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (int i = 0; i < 4; ++i) {
    float rx = cx + c * (xs[i] - cx) - s * (ys[i] - cy);
    float ry = cy + s * (xs[i] - cx) + c * (ys[i] - cy);
    minX = std::min(minX, rx);
    maxX = std::max(maxX, rx);
    minY = std::min(minY, ry);
    maxY = std::max(maxY, ry);
  }
  return ArtShape{[f = std::move(a.distance), cx, cy, c, s](float x, float y) {
                    float dx = x - cx, dy = y - cy;
                    // Turns the sample point back by the angle and asks the unrotated shape; the
                    // corners above were turned forwards.
                    return f(cx + c * dx + s * dy, cy - s * dx + c * dy);
                  },
                  RectF{minX, minY, maxX - minX, maxY - minY}};
}

ArtPainter::Paint ArtPainter::Linear(float x0, float y0, Color c0, float x1, float y1, Color c1) {
  float dx = x1 - x0, dy = y1 - y0;
  // The floor avoids dividing by zero when both ends coincide. From x = 0 to 10, a sample at x = 5
  // gives 50 / 100 = 0.5.
  float len2 = std::max(dx * dx + dy * dy, 1e-6f);
  return [=](float x, float y) { return c0.Lerp(c1, ((x - x0) * dx + (y - y0) * dy) / len2); };
}

ArtPainter::Paint ArtPainter::Radial(float cx, float cy, float r, Color inner, Color outer) {
  // The blend value is 0 at the centre and 1 at distance r, which must not be zero.
  return [=](float x, float y) { return inner.Lerp(outer, Length(x - cx, y - cy) / r); };
}

}  // namespace Platform
