#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/RectF.h"
#include "platform/render/Sprite.h"

namespace Platform {

class SpriteAtlas;

// A shape given by its signed distance (negative inside) and a box that holds it, in
// design units.
struct ArtShape {
  std::function<float(float, float)> distance;
  RectF bounds;
};

// Paints anti-aliased flat shapes into one cell of a sprite atlas. The cell is 100 design
// units wide (its height in units follows its aspect); a transform (offset, uniform
// scale, rotation) lets a drawing routine be reused at another place and size.
class ArtPainter {
 public:
  using Paint = std::function<Color(float, float)>;

  ArtPainter(SpriteAtlas& atlas, const Sprite& cell);

  float HeightUnits() const { return heightUnits_; }

  void Fill(const ArtShape& shape, Color color);
  void Fill(const ArtShape& shape, const Paint& paint);
  // A soft halo: full colour inside the shape, fading to nothing `radius` units outside.
  void Glow(const ArtShape& shape, Color color, float radius);
  // Text in DejaVu Sans (bold by default), centred on (cx, cy), `height` units tall.
  void Text(std::string_view text, float cx, float cy, float height, Color color, bool bold = true);

  // Shapes drawn after this are moved: unit = offset + scale × rotate(degrees) × point.
  void PushTransform(float offsetX, float offsetY, float scale, float degrees = 0);
  void PopTransform();

  static ArtShape Circle(float cx, float cy, float r);
  static ArtShape Ellipse(float cx, float cy, float rx, float ry);
  static ArtShape Box(float cx, float cy, float halfW, float halfH, float radius = 0);
  static ArtShape Capsule(float ax, float ay, float bx, float by, float r);
  static ArtShape Polygon(std::vector<std::pair<float, float>> points);
  // A closed circle whose radius wobbles: r + amplitude × sin(lobes × angle + phase).
  static ArtShape Bumpy(float cx, float cy, float r, float amplitude, int lobes, float phase);
  static ArtShape Union(ArtShape a, ArtShape b);
  static ArtShape Subtract(ArtShape a, ArtShape b);
  static ArtShape Intersect(ArtShape a, ArtShape b);
  // The band of `width` units centred on the shape's outline.
  static ArtShape Outline(ArtShape a, float width);
  // Grown (positive) or shrunk (negative) by `d` units, which also rounds corners.
  static ArtShape Offset(ArtShape a, float d);
  static ArtShape Rotated(ArtShape a, float cx, float cy, float degrees);

  static Paint Linear(float x0, float y0, Color c0, float x1, float y1, Color c1);
  static Paint Radial(float cx, float cy, float r, Color inner, Color outer);

 private:
  struct Transform {
    float ox = 0, oy = 0, scale = 1, cos = 1, sin = 0;
  };
  template <typename Coverage>
  void Rasterise(const RectF& unitBounds, Coverage coverage);
  RectF ToUnits(const RectF& shapeBounds) const;
  void Blend(int px, int py, Color color, float coverage);

  SpriteAtlas& atlas_;
  Sprite cell_;
  float pixelsPerUnit_;
  float heightUnits_;
  std::vector<Transform> transforms_;
};

}  // namespace Platform
