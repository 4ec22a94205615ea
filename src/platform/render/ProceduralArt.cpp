/*
 * Draws the whole sprite set from vector shapes in code, with no image files. Laying out comes
 * first: every picture gets its atlas space, its name and a stored drawing function, so sprites
 * can be handed out before a pixel is painted. Painting then runs those functions, each with a
 * painter for its own cell. The drawing functions work in units where a cell is 100 wide, and
 * later fills cover earlier ones, so the order of calls is the stacking order. Small symbols are
 * reused at other scales inside icons, badges and portraits by pushing a transform, which must be
 * popped again.
 */
#include "platform/render/ProceduralArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>

#include "platform/render/ArtPainter.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteAtlas.h"

namespace Platform {

namespace {

using P = ArtPainter;
using Pts = std::vector<std::pair<float, float>>;

constexpr float kPi = std::numbers::pi_v<float>;

// Moves towards black but takes the target's alpha from the colour itself, so shading never
// changes opacity. White at 0.25 becomes 191 in each channel.
Color Dark(Color c, float f) { return c.Lerp(Color{0, 0, 0, c.a}, f); }
Color Light(Color c, float f) { return c.Lerp(Color{255, 255, 255, c.a}, f); }
// Multiplies the alpha already there rather than replacing it, so a half-transparent colour given
// 0.5 ends at about a quarter.
Color Alpha(Color c, float a) { return c.Faded(a); }

const Color kShadow = Color{0, 0, 0, 70};
const Color kYellow = Color::RGB(0xFFD23F);
const Color kLime = Color::RGB(0x8CFF5A);
const Color kBlue = Color::RGB(0x4C8DFF);
const Color kSuit = Color::RGB(0xFFC53D);
const Color kMetal = Color::RGB(0x8FA3B8);

// ---------------------------------------------------------------------------------------
// Small symbols, each drawn in a 100×100 box.

void Gem(P& p) {
  // The enlarged dark silhouette goes down first and stays visible as a rim. Six facets then tile
  // the inside: three along the crown between y 17 and 36, and three that meet at the point (50,
  // 86). Neighbours share vertices, so moving one means moving it in each facet that uses it.
  const Color top = Light(Palette::Cyan, 0.35f), mid = Palette::Violet, dark = Palette::DarkViolet;
  p.Fill(P::Offset(P::Polygon({{16, 36}, {33, 15}, {67, 15}, {84, 36}, {50, 88}}), 2),
         Dark(dark, 0.35f));
  p.Fill(P::Polygon({{18, 36}, {34, 17}, {42, 36}}), Light(mid, 0.3f));
  p.Fill(P::Polygon({{34, 17}, {66, 17}, {58, 36}, {42, 36}}), top);
  p.Fill(P::Polygon({{66, 17}, {82, 36}, {58, 36}}), mid);
  p.Fill(P::Polygon({{18, 36}, {42, 36}, {50, 86}}), mid);
  p.Fill(P::Polygon({{42, 36}, {58, 36}, {50, 86}}), Palette::Cyan.Lerp(mid, 0.35f));
  p.Fill(P::Polygon({{58, 36}, {82, 36}, {50, 86}}), dark);
  p.Fill(P::Capsule(38, 24, 47, 24, 2.6f), Alpha(Colors::White, 0.85f));
  p.Fill(P::Circle(30, 33, 2.2f), Alpha(Colors::White, 0.6f));
}

void Coin(P& p, Color face, Color rim, const char* letter) {
  // The same disc as the rim but 3 units lower, so only a thin crescent shows beneath the coin and
  // gives it thickness.
  p.Fill(P::Circle(50, 53, 40), Dark(rim, 0.35f));
  p.Fill(P::Circle(50, 50, 40), rim);
  p.Fill(P::Circle(50, 50, 33), P::Linear(30, 20, Light(face, 0.25f), 70, 80, face));
  p.Fill(P::Outline(P::Circle(50, 50, 28), 2.5f), Alpha(Dark(rim, 0.1f), 0.7f));
  p.Text(letter, 50, 51, 34, Dark(rim, 0.3f));
  p.Fill(P::Capsule(30, 30, 38, 24, 3), Alpha(Colors::White, 0.55f));
}

void Banknote(P& p) {
  p.Fill(P::Box(50, 53, 42, 25, 7), Dark(Palette::DarkGreen, 0.3f));
  p.Fill(P::Box(50, 50, 42, 25, 7), Palette::DarkGreen);
  p.Fill(P::Box(50, 50, 37, 20, 5),
         P::Linear(20, 30, Light(Palette::Green, 0.2f), 80, 70, Palette::Green));
  p.Fill(P::Circle(50, 50, 14), Light(Palette::Green, 0.45f));
  p.Text("$", 50, 50, 19, Palette::DarkGreen);
  for (float x : {22.0f, 78.0f}) p.Fill(P::Circle(x, 50, 4), Alpha(Palette::DarkGreen, 0.8f));
}

void Rod(P& p) {
  // The glow has to come before the rod, which then covers its middle and leaves just the halo.
  p.Glow(P::Capsule(50, 24, 50, 76, 12), Alpha(kLime, 0.45f), 14);
  p.Fill(P::Capsule(50, 22, 50, 78, 13),
         P::Linear(38, 0, Light(kLime, 0.5f), 62, 0, Palette::DarkGreen));
  p.Fill(P::Capsule(45, 30, 45, 70, 3), Alpha(Colors::White, 0.6f));
  for (float y : {14.0f, 86.0f}) {
    p.Fill(P::Box(50, y, 17, 6, 3), Dark(kMetal, 0.15f));
    p.Fill(P::Box(50, y - 1, 15, 3.5f, 2), Light(kMetal, 0.25f));
  }
}

// Kept apart from the drawing because the abilities tab reuses the same outline in plain white.
Pts BoltPoints() { return {{60, 6}, {20, 56}, {45, 56}, {36, 94}, {80, 40}, {55, 40}, {66, 6}}; }

void Bolt(P& p, bool filled) {
  ArtShape bolt = P::Polygon(BoltPoints());
  if (filled) {
    p.Fill(P::Offset(bolt, 4), Dark(Palette::Amber, 0.45f));
    p.Fill(bolt, P::Linear(50, 6, Light(kYellow, 0.35f), 50, 94, Palette::Amber));
    p.Fill(P::Capsule(55, 16, 40, 38, 2.5f), Alpha(Colors::White, 0.55f));
  } else {
    // The hollow bolt is two strokes along one outline: the dark one is wider, so it stays visible
    // on both sides of the yellow one.
    p.Fill(P::Outline(bolt, 7), Dark(Palette::Amber, 0.4f));
    p.Fill(P::Outline(bolt, 4), kYellow);
  }
}

// The scale applies to every distance from (cx, cy), so one shape serves all three flame layers.
// Before the final offset it reaches 40 × s above and below the centre: at (50, 52) with s = 1
// that is y 12 to 92.
ArtShape FlameShape(float cx, float cy, float s) {
  // A teardrop: a round bottom with a pointed, slightly bent tip.
  ArtShape body = P::Circle(cx, cy + 14 * s, 26 * s);
  ArtShape tip =
      P::Polygon({{cx - 25 * s, cy + 8 * s}, {cx + 4 * s, cy - 40 * s}, {cx + 25 * s, cy + 6 * s}});
  return P::Offset(P::Union(std::move(body), std::move(tip)), 1.5f * s);
}

void Flame(P& p) {
  // Three nested flames from large to small. Each smaller one sits lower (centre y 52, 62, 70), so
  // the hot core gathers near the base instead of the middle.
  p.Fill(FlameShape(50, 52, 1.0f), P::Linear(50, 10, Palette::Orange, 50, 90, Palette::Red));
  p.Fill(FlameShape(51, 62, 0.62f), P::Linear(50, 30, kYellow, 50, 85, Palette::Amber));
  p.Fill(FlameShape(52, 70, 0.3f), Light(kYellow, 0.6f));
}

void Placeholder(P& p) {
  p.Fill(P::Circle(50, 50, 34), Palette::Slate);
  p.Fill(P::Outline(P::Circle(50, 50, 26), 5), Light(Palette::Slate, 0.3f));
}

void Person(P& p, Color c) {
  p.Fill(P::Circle(50, 30, 15), c);
  // The box spans y 45 to 85 and cuts the large ellipse, which would otherwise run down to y 116,
  // into shoulders with a flat lower edge.
  p.Fill(P::Intersect(P::Ellipse(50, 82, 30, 34), P::Box(50, 65, 40, 20)), c);
}

void People(P& p, Color c, Color back) {
  // The figure in the back colour is drawn first so that the front one overlaps it. Each transform
  // is popped before the next is pushed; otherwise the second figure would be shrunk twice.
  p.PushTransform(16, 4, 0.78f);
  Person(p, back);
  p.PopTransform();
  p.PushTransform(-6, 14, 0.78f);
  Person(p, c);
  p.PopTransform();
}

void Boot(P& p, Color c) {
  p.Fill(P::Offset(P::Polygon({{38, 20}, {60, 20}, {60, 58}, {84, 66}, {86, 80}, {36, 80}}), 3), c);
  p.Fill(P::Box(61, 84, 26, 4, 3), Dark(c, 0.25f));
  for (int i = 0; i < 3; ++i) {
    // Three speed lines at y 34, 48 and 62. Each ends 4 units earlier than the one above: x 26,
    // 22, then 18.
    float y = 34 + i * 14;
    p.Fill(P::Capsule(10, y, 26 - i * 4, y, 3.2f), Alpha(c, 0.8f));
  }
}

// Each stroke runs through the centre, so three strokes at 90, 150 and 210 degrees give all six
// arms.
void Snowflake(P& p, Color c) {
  for (int k = 0; k < 3; ++k) {
    float deg = 90.0f + 60.0f * k;
    float a = deg * kPi / 180.0f;
    float dx = std::cos(a) * 34, dy = std::sin(a) * 34;
    p.Fill(P::Capsule(50 - dx, 50 - dy, 50 + dx, 50 + dy, 4.5f), c);
    for (int side = -1; side <= 1; side += 2) {
      // Side picks one of the two arms of this stroke. The twigs start 62% of the way out, about
      // 21 of the arm's 34 units.
      float ex = 50 + side * dx * 0.62f, ey = 50 + side * dy * 0.62f;
      for (int branch = -1; branch <= 1; branch += 2) {
        // On the negative side the arm points the opposite way, so half a turn is added to keep
        // both twigs leaning outwards. They open 0.75 radians, about 43 degrees, to either side of
        // the arm.
        float b = a + (side > 0 ? 0.0f : kPi) + branch * 0.75f;
        p.Fill(P::Capsule(ex, ey, ex + std::cos(b) * 13, ey + std::sin(b) * 13, 3.5f), c);
      }
    }
  }
  p.Fill(P::Circle(50, 50, 7), c);
}

ArtShape HeartShape(float cx, float cy, float s) {
  ArtShape l = P::Circle(cx - 14 * s, cy - 8 * s, 17 * s);
  ArtShape r = P::Circle(cx + 14 * s, cy - 8 * s, 17 * s);
  // The triangle's half width plus its offset, 29.5 + 1.5 = 31, equals the lobes' reach of 14 +
  // 17, so the sides run on from the circles without a step. Changing one of these numbers needs
  // the others changed too.
  ArtShape v =
      P::Polygon({{cx - 29.5f * s, cy - 2 * s}, {cx + 29.5f * s, cy - 2 * s}, {cx, cy + 32 * s}});
  return P::Union(P::Union(std::move(l), std::move(r)), P::Offset(std::move(v), 1.5f * s));
}

void Heart(P& p, Color c) {
  p.Fill(HeartShape(50, 50, 1), P::Linear(30, 25, Light(c, 0.25f), 70, 80, c));
  p.Fill(P::Capsule(32, 36, 38, 31, 3.5f), Alpha(Colors::White, 0.55f));
}

// Here s is half the length of a bar, before its rounded ends, and the stroke grows with it, so
// the badge (26) and the icon (34) keep the same proportions.
void Plus(P& p, float cx, float cy, float s, Color c) {
  p.Fill(P::Capsule(cx - s, cy, cx + s, cy, s * 0.32f), c);
  p.Fill(P::Capsule(cx, cy - s, cx, cy + s, s * 0.32f), c);
}

void Shield(P& p, Color c) {
  ArtShape shield =
      P::Offset(P::Polygon({{26, 22}, {50, 13}, {74, 22}, {72, 52}, {50, 84}, {28, 52}}), 3);
  p.Fill(shield, P::Linear(30, 20, Light(c, 0.2f), 70, 80, Dark(c, 0.1f)));
  // Darkens the right half only, as if light came from the left. It stays inside the outline so
  // that a rim of the lighter colour remains.
  p.Fill(P::Polygon({{50, 19}, {68, 26}, {66, 52}, {50, 76}}), Alpha(Dark(c, 0.25f), 0.6f));
}

void DodgeArrows(P& p, Color c) {
  auto arrow = [&](float y, bool right) {
    // The left arrow mirrors the right one about x 50: 18 to 72 with its tip at 82 becomes 82 to
    // 28 with its tip at 18.
    float x0 = right ? 18 : 82, x1 = right ? 72 : 28, head = right ? 82 : 18;
    p.Fill(P::Capsule(x0, y, x1, y, 5), c);
    // The base of the head is set back 4 units over the shaft, at x 68 or 32, so no gap can show
    // between the two.
    p.Fill(P::Offset(P::Polygon({{head, y},
                                 {x1 - (right ? 4.0f : -4.0f), y - 13},
                                 {x1 - (right ? 4.0f : -4.0f), y + 13}}),
                     2),
           c);
  };
  arrow(34, true);
  arrow(66, false);
}

void Chevrons(P& p, Color c) {
  for (int i = 0; i < 2; ++i) {
    float x = 26 + i * 26;
    p.Fill(P::Capsule(x, 24, x + 22, 50, 6), c);
    p.Fill(P::Capsule(x + 22, 50, x, 76, 6), c);
  }
}

void Clock(P& p, Color face, Color ink) {
  p.Fill(P::Circle(50, 50, 36), face);
  p.Fill(P::Outline(P::Circle(50, 50, 33), 6), ink);
  p.Fill(P::Capsule(50, 50, 50, 28, 4.5f), ink);
  p.Fill(P::Capsule(50, 50, 65, 58, 4.5f), ink);
}

void Hourglass(P& p, Color frame, Color sand) {
  p.Fill(P::Box(50, 16, 26, 5, 3), frame);
  p.Fill(P::Box(50, 84, 26, 5, 3), frame);
  p.Fill(P::Outline(
             P::Offset(P::Polygon({{30, 22}, {70, 22}, {54, 50}, {70, 78}, {30, 78}, {46, 50}}), 1),
             5),
         frame);
  // The upper sand hangs below the rim as a half-emptied pile and the lower sand rises to y 60,
  // leaving the waist at y 50 clear.
  p.Fill(P::Polygon({{38, 30}, {62, 30}, {50, 46}}), sand);
  p.Fill(P::Polygon({{34, 75}, {66, 75}, {50, 60}}), sand);
}

// Ten points 36 degrees apart, alternating between the outer and inner radius. Since y grows
// downwards, starting at minus a quarter turn puts the first outer point at the top, at (cx, cy -
// outer).
ArtShape StarShape(float cx, float cy, float outer, float inner) {
  Pts pts;
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2 + i * kPi / 5;
    float r = (i % 2 == 0) ? outer : inner;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return P::Polygon(std::move(pts));
}

void Star(P& p, Color c) {
  p.Fill(P::Offset(StarShape(50, 53, 38, 17), 2.5f), P::Linear(30, 20, Light(c, 0.3f), 70, 80, c));
}

// The tab passes a fully transparent back colour so that only the blades and the hub appear; the
// upgrade icon passes yellow to get a sign.
void Trefoil(P& p, Color c, Color back) {
  p.Fill(P::Circle(50, 50, 40), back);
  ArtShape annulus = P::Subtract(P::Circle(50, 50, 34), P::Circle(50, 50, 11));
  for (int k = 0; k < 3; ++k) {
    // Blades are centred on -90, 30 and 150 degrees and are 60 degrees wide, so the first runs
    // from -120 to -60 and the gaps are as wide as the blades.
    float a0 = (-90.0f + 120.0f * k - 30.0f) * kPi / 180.0f;
    float a1 = (-90.0f + 120.0f * k + 30.0f) * kPi / 180.0f;
    // The wedge reaches 60 to 70 units out, well past the ring's 34, so its straight outer edges
    // are cut away and the ring alone shapes the curved sides.
    ArtShape wedge =
        P::Polygon({{50, 50},
                    {50 + std::cos(a0) * 60, 50 + std::sin(a0) * 60},
                    {50 + std::cos((a0 + a1) / 2) * 70, 50 + std::sin((a0 + a1) / 2) * 70},
                    {50 + std::cos(a1) * 60, 50 + std::sin(a1) * 60}});
    p.Fill(P::Intersect(annulus, std::move(wedge)), c);
  }
  p.Fill(P::Circle(50, 50, 7), c);
}

void Thermometer(P& p, Color glass, Color fluid, float level) {
  p.Fill(P::Capsule(50, 18, 50, 66, 12), glass);
  p.Fill(P::Circle(50, 74, 17), glass);
  // Level is a fraction from 0 to 1 and isn't clamped. 0.55 puts the top of the column at 66 -
  // 24.2 = 41.8, and 1 puts it at 22, still inside the glass.
  float top = 66 - level * 44;
  // The column ends at y 68, inside the fluid bulb whose top is at 62.5, so the two merge whatever
  // the level.
  p.Fill(P::Capsule(50, top, 50, 68, 6), fluid);
  p.Fill(P::Circle(50, 74, 11.5f), fluid);
  for (int i = 0; i < 3; ++i)
    p.Fill(P::Capsule(64, 28 + i * 12, 70, 28 + i * 12, 2), Alpha(glass, 0.9f));
}

void ArrowUp(P& p, float cx, float cy, float s, Color c) {
  // The shaft starts a fifth of s above the base of the head, hidden under it, so the two fills
  // join without a seam. The arrow spans roughly cy - s to cy + s.
  p.Fill(P::Capsule(cx, cy - s * 0.2f, cx, cy + s, s * 0.3f), c);
  p.Fill(
      P::Offset(P::Polygon({{cx, cy - s}, {cx + s * 0.85f, cy}, {cx - s * 0.85f, cy}}), s * 0.12f),
      c);
}

// The same arrow with the vertical signs swapped; keep the proportions of both in step, since they
// appear as a pair of badges.
void ArrowDown(P& p, float cx, float cy, float s, Color c) {
  p.Fill(P::Capsule(cx, cy + s * 0.2f, cx, cy - s, s * 0.3f), c);
  p.Fill(
      P::Offset(P::Polygon({{cx, cy + s}, {cx + s * 0.85f, cy}, {cx - s * 0.85f, cy}}), s * 0.12f),
      c);
}

void GrowthArrows(P& p, Color c) {
  for (int i = 0; i < 2; ++i) {
    float y = 40 + i * 24;
    p.Fill(P::Capsule(22, y + 18, 50, y - 8, 6.5f), c);
    p.Fill(P::Capsule(50, y - 8, 78, y + 18, 6.5f), c);
  }
}

void Gear(P& p, Color c) {
  // A circle of radius 0 is just a starting value for the union loop. It lies at the centre, where
  // the hole is cut afterwards, so it leaves no mark.
  ArtShape teeth = P::Circle(50, 50, 0);
  for (int k = 0; k < 8; ++k) {
    // The tooth covers y 6 to 26 before it is turned and the body's top is at y 22, so each tooth
    // sinks 4 units into the body and stays attached.
    teeth = P::Union(std::move(teeth), P::Rotated(P::Box(50, 16, 8, 10, 2), 50, 50, 45.0f * k));
  }
  ArtShape body = P::Union(P::Circle(50, 50, 28), std::move(teeth));
  // The hole is subtracted instead of painted over, so whatever lies behind the gear shows through
  // it.
  p.Fill(P::Subtract(std::move(body), P::Circle(50, 50, 12)), c);
}

void Podium(P& p, Color c) {
  p.Fill(P::Box(26, 66, 13, 18, 3), Alpha(c, 0.8f));
  p.Fill(P::Box(50, 56, 13, 28, 3), c);
  p.Fill(P::Box(74, 72, 13, 12, 3), Alpha(c, 0.65f));
  p.Fill(P::Offset(StarShape(50, 18, 11, 5), 1), c);
}

void Flask(P& p, Color c) {
  ArtShape glass =
      P::Offset(P::Polygon({{41, 14}, {59, 14}, {59, 38}, {80, 80}, {20, 80}, {41, 38}}), 4);
  p.Fill(P::Outline(glass, 6), c);
  // The liquid uses the flask's outline without the enlargement, which leaves a gap to the glass,
  // and the box cuts its surface level at y 56.
  p.Fill(P::Intersect(
             P::Offset(P::Polygon({{41, 14}, {59, 14}, {59, 38}, {80, 80}, {20, 80}, {41, 38}}), 0),
             P::Box(50, 70, 40, 14)),
         c);
  p.Fill(P::Capsule(36, 12, 64, 12, 4), c);
}

void House(P& p, Color c) {
  p.Fill(P::Offset(P::Polygon({{50, 14}, {86, 48}, {14, 48}}), 3), c);
  // The door is cut down to y 87, one unit past the wall's lower edge at 86, so no sliver of wall
  // is left across the threshold.
  p.Fill(P::Subtract(P::Box(50, 64, 26, 22, 3), P::Box(50, 74, 8, 13, 2)), c);
}

void Card(P& p, Color c) {
  p.Fill(P::Subtract(P::Box(50, 50, 32, 38, 7), P::Box(50, 50, 25, 31, 4)), c);
  p.PushTransform(25, 18, 0.5f);
  Person(p, c);
  p.PopTransform();
  p.Fill(P::Capsule(36, 68, 64, 68, 3), c);
}

void CloseCross(P& p, Color c) {
  p.Fill(P::Capsule(26, 26, 74, 74, 7), c);
  p.Fill(P::Capsule(74, 26, 26, 74, 7), c);
}

void Check(P& p, Color c) {
  p.Fill(P::Capsule(20, 52, 42, 74, 8), c);
  p.Fill(P::Capsule(42, 74, 80, 28, 8), c);
}

void Info(P& p, Color c) {
  p.Fill(P::Outline(P::Circle(50, 50, 38), 7), c);
  p.Fill(P::Circle(50, 30, 6), c);
  p.Fill(P::Capsule(50, 46, 50, 72, 6), c);
}

void Lock(P& p, Color c) {
  // The box keeps the ring only above y 48. Without it the bottom of the ring, near y 58, would
  // show through the keyhole, which starts at y 56. The cut end is hidden by the body, whose top
  // is at y 44.
  p.Fill(P::Intersect(P::Outline(P::Circle(50, 40, 18), 8), P::Box(50, 30, 30, 18)), c);
  p.Fill(P::Capsule(32, 40, 32, 48, 4), c);
  p.Fill(P::Capsule(68, 40, 68, 48, 4), c);
  p.Fill(P::Subtract(P::Box(50, 66, 28, 22, 5), P::Capsule(50, 60, 50, 70, 4)), c);
}

// ---------------------------------------------------------------------------------------
// Icon tiles: a rounded square in the line's colour with a white symbol and, where the
// line changes a chance, a cooldown or a duration, a small corner badge.

enum class Badge { None, Percent, Clock, Hourglass, Down, Up, Times, Plus };

// The dark box lies 3 units lower than the coloured one and shows as a lip along the bottom.
// Portraits clip to a box of the same size as the coloured one, so a change here has to be
// repeated there.
void Tile(P& p, Color base) {
  p.Fill(P::Box(50, 53, 44, 44, 20), Dark(base, 0.55f));
  p.Fill(P::Box(50, 50, 44, 44, 20),
         P::Linear(20, 10, Light(base, 0.15f), 80, 90, Dark(base, 0.2f)));
  p.Fill(P::Outline(P::Box(50, 50, 41, 41, 17), 2), Alpha(Light(base, 0.5f), 0.5f));
}

void DrawBadge(P& p, Badge badge) {
  // Leaves before any transform is pushed. Past this point every case breaks instead of returning,
  // so the pop at the end is reached each time.
  if (badge == Badge::None) return;
  // The badge is a complete 100-unit drawing at 0.4 scale. Moved by 60, it fills the lower right
  // corner from 60 to 100.
  p.PushTransform(60, 60, 0.4f);
  p.Fill(P::Circle(50, 50, 46), Palette::Panel);
  p.Fill(P::Outline(P::Circle(50, 50, 44), 5), Palette::Text);
  switch (badge) {
    case Badge::Percent:
      p.Text("%", 50, 50, 44, Palette::Text);
      break;
    case Badge::Times:
      p.Text("x", 50, 47, 40, Palette::Text);
      break;
    case Badge::Clock:
      Clock(p, Palette::Panel, Palette::Text);
      break;
    case Badge::Hourglass:
      p.PushTransform(10, 10, 0.8f);
      Hourglass(p, Palette::Text, Palette::Amber);
      p.PopTransform();
      break;
    case Badge::Down:
      ArrowDown(p, 50, 52, 30, Palette::Cyan);
      break;
    case Badge::Up:
      ArrowUp(p, 50, 48, 30, Palette::Red);
      break;
    case Badge::Plus:
      Plus(p, 50, 50, 26, Palette::Green);
      break;
    case Badge::None:
      break;
  }
  p.PopTransform();
}

// The badge comes last, outside the symbol's transform, so it covers the corner at full tile
// scale. Whatever the symbol pushes it must pop itself, or the pop here would undo the wrong
// transform.
void Icon(P& p, Color base, const std::function<void(P&)>& symbol, Badge badge) {
  Tile(p, base);
  // At 0.7 scale the symbol is centred across, 15 + 35 = 50, but sits 2 units above the middle, at
  // 48, which makes room for the tile's lower lip.
  p.PushTransform(15, 13, 0.7f);
  symbol(p);
  p.PopTransform();
  DrawBadge(p, badge);
}

// ---------------------------------------------------------------------------------------
// World sprites.

Color HeatColor(int state) {
  static const Color kColors[5] = {Palette::Teal, Color::RGB(0xA8E05A), Palette::Amber,
                                   Palette::Orange, Palette::Red};
  // The index isn't checked: state must be 0 to 4, from cool to hottest.
  return kColors[state];
}

void Reactor(P& p, int state) {
  Color heat = HeatColor(state);
  // Cooling pipes under the vessel.
  for (int k = 0; k < 4; ++k) {
    // The pipe reaches from y 2 to 30 before it is turned, and the vessel drawn later covers it
    // from y 12 inwards, so just a stub shows on each of the four sides.
    p.Fill(P::Rotated(P::Box(50, 16, 7, 14, 3), 50, 50, 90.0f * k), Palette::DeepTeal);
    p.Fill(P::Rotated(P::Box(50, 8, 10, 4, 2), 50, 50, 90.0f * k), Dark(kMetal, 0.2f));
  }
  p.Fill(P::Circle(51, 53, 38), kShadow);
  // State 0 has no glow. From there both strength and spread grow: state 1 gives alpha 0.24 and
  // spread 8, state 4 gives 0.60 and 14. It is painted before the vessel so that it shows only
  // around it.
  if (state > 0)
    p.Glow(P::Circle(50, 50, 36), Alpha(heat, 0.12f + 0.12f * state), 6.0f + 2.0f * state);
  p.Fill(P::Circle(50, 50, 38), Dark(kMetal, 0.35f));
  p.Fill(P::Circle(50, 50, 35),
         P::Linear(25, 20, Light(kMetal, 0.2f), 75, 85, Dark(kMetal, 0.15f)));
  for (int k = 0; k < 8; ++k) {
    // The extra eighth of pi turns the eight bolts by 22.5 degrees, so none lines up with a pipe.
    float a = k * kPi / 4 + kPi / 8;
    p.Fill(P::Circle(50 + std::cos(a) * 31, 50 + std::sin(a) * 31, 1.8f), Dark(kMetal, 0.4f));
  }
  p.Fill(P::Circle(50, 50, 27), Palette::Background);
  p.Fill(P::Circle(50, 50, 24), P::Radial(50, 50, 24, Light(heat, 0.55f), Dark(heat, 0.25f)));
  // Fuel assemblies.
  const float pts[7][2] = {{50, 50}, {39, 44}, {61, 44}, {39, 56}, {61, 56}, {50, 38}, {50, 62}};
  for (auto& pt : pts) p.Fill(P::Circle(pt[0], pt[1], 4.2f), Alpha(Dark(heat, 0.45f), 0.75f));
  p.Fill(P::Capsule(38, 34, 46, 30, 2.2f), Alpha(Colors::White, 0.45f));
  // The two hottest states also get four bright marks on the diagonals, so they differ from the
  // others by more than colour.
  if (state >= 3) {
    for (int k = 0; k < 4; ++k) {
      p.Fill(P::Rotated(P::Capsule(50, 27, 50, 29, 1.2f), 50, 50, 45.0f + 90.0f * k),
             Light(heat, 0.7f));
    }
  }
}

void ReactorDead(P& p) {
  p.Fill(P::Circle(50, 52, 44), Alpha(Colors::Black, 0.35f));
  p.Fill(P::Bumpy(50, 50, 38, 4, 9, 0.7f), Color::RGB(0x2A2F36));
  p.Fill(P::Bumpy(50, 50, 30, 5, 7, 2.1f), Color::RGB(0x3A4048));
  // Each row is x, y and half width. The height and the turn are derived from those: a shard at x
  // 30 is turned 90 degrees and one at x 50 is turned 150, so moving a shard sideways also rotates
  // it.
  const float shards[6][3] = {{30, 36, 7}, {66, 32, 6}, {70, 64, 8},
                              {34, 68, 6}, {50, 26, 5}, {52, 74, 5}};
  for (auto& s : shards) {
    p.Fill(P::Rotated(P::Box(s[0], s[1], s[2], s[2] * 0.6f, 1.5f), s[0], s[1], s[0] * 3),
           Dark(kMetal, 0.4f));
  }
  p.Fill(P::Circle(50, 50, 13), P::Radial(50, 50, 13, Palette::Orange, Palette::DarkRed));
  for (int k = 0; k < 5; ++k) {
    // The steps of 1.3 radians are a little more than a fifth of a turn, which makes the cracks
    // unevenly spaced.
    float a = k * 1.3f + 0.4f;
    p.Fill(P::Capsule(50, 50, 50 + std::cos(a) * 30, 50 + std::sin(a) * 30, 1.3f),
           Alpha(Colors::Black, 0.6f));
  }
  const float embers[6][2] = {{38, 46}, {60, 40}, {58, 60}, {43, 58}, {66, 50}, {46, 36}};
  for (auto& e : embers) p.Fill(P::Circle(e[0], e[1], 2), Palette::Amber);
}

void Explosion(P& p, int frame, int frames) {
  // Runs from 0 on the first frame to 1 on the last, so frames must be at least 2 or this divides
  // by zero.
  float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
  // The square root makes the blast grow fast and then slow down. With six frames the radius goes
  // from 14 through about 27 on frame 1 to 44 on the last.
  float r = 14 + 30 * std::sqrt(t);
  // Full strength until the last two frames, which drop to 0.7 and 0.35.
  float fade = frame < frames - 2 ? 1.0f : (frame == frames - 2 ? 0.7f : 0.35f);
  // Smoke ring, then fire layers that cool and shrink as the blast ages.
  p.Fill(P::Bumpy(50, 50, r + 4, 3.5f, 9, frame * 0.6f),
         Alpha(Color::RGB(0x4A4F58), 0.55f * (0.3f + t)));
  p.Fill(P::Bumpy(50, 50, r, 3.0f, 7, frame * 0.9f), Alpha(Palette::Red, fade));
  // The last frame keeps only the smoke and the faded red layer. Before that the inner layers take
  // a shrinking share of the radius: the yellow one falls from 0.5 towards 0.15.
  if (frame < frames - 1) {
    p.Fill(P::Bumpy(50, 50, r * (0.78f - 0.2f * t), 2.5f, 6, frame * 1.3f),
           Alpha(Palette::Orange, fade));
    p.Fill(P::Circle(50, 50, r * (0.5f - 0.35f * t)), Alpha(kYellow, fade));
    p.Fill(P::Circle(50, 50, r * (0.28f - 0.25f * t)), Alpha(Light(kYellow, 0.8f), fade));
  }
  // Sparks fly on frames 1 to 3, starting 3 units outside the fire. They lengthen with each frame,
  // from 8 to 14 units, and turn by 0.3 radians so that they don't look fixed in place.
  if (frame >= 1 && frame <= 3) {
    for (int k = 0; k < 8; ++k) {
      float a = k * kPi / 4 + frame * 0.3f;
      float r0 = r + 3, r1 = r + 8 + 3 * frame;
      p.Fill(P::Capsule(50 + std::cos(a) * r0, 50 + std::sin(a) * r0, 50 + std::cos(a) * r1,
                        50 + std::sin(a) * r1, 1.6f),
             Palette::Amber);
    }
  }
}

enum class Facing { Down, Up, Left };

// A worker in a hazmat suit, 100 units tall, standing or mid-stride (frame 0 or 1).
void Worker(P& p, Facing facing, int frame, bool dead) {
  Color suit = dead ? Color::RGB(0x9C9077) : kSuit;
  Color suitDark = Dark(suit, 0.25f);
  Color boots = Color::RGB(0x2E3A46);
  Color visor = dead ? Color::RGB(0x6B7A88) : Palette::Cyan;
  // The sign swaps which foot and hand lead, so the two frames are opposite halves of one walking
  // cycle. Any frame other than 0 gives the second half.
  float stride = frame == 0 ? 1.0f : -1.0f;
  // A dead worker gets no shadow here because the figure is laid on its side; that sprite paints
  // its own shadow first, outside the rotation.
  if (!dead) p.Fill(P::Ellipse(50, 91, 21, 5.5f), kShadow);
  if (facing == Facing::Left) {
    // Side view: legs scissor forward and back, one arm swings in front.
    p.Fill(P::Capsule(50, 66, 50 - 10 * stride, 86, 6), boots);
    p.Fill(P::Capsule(50, 66, 50 + 10 * stride, 86, 6), Dark(boots, 0.2f));
    p.Fill(P::Capsule(52, 50, 52 + 8 * stride, 62, 5), suitDark);
    p.Fill(P::Box(51, 56, 14, 15, 9), suit);
    p.Fill(P::Box(63, 54, 5, 10, 3), Dark(kMetal, 0.1f));  // tank on the back
    p.Fill(P::Box(51, 64, 14, 3, 1.5f), suitDark);
    p.Fill(P::Circle(49, 31, 16), suit);
    p.Fill(P::Box(40, 32, 8, 7.5f, 5), visor);
    p.Fill(P::Capsule(36, 29, 40, 27, 1.6f), Alpha(Colors::White, 0.7f));
    // The near arm is drawn last to pass in front of the suit, opposite in swing to the far arm
    // drawn before the body. The return that follows skips the dead face marks, so a dead worker
    // has to be drawn from the front.
    p.Fill(P::Capsule(50, 50, 50 - 9 * stride, 63, 5), suit);
    return;
  }
  // Each hand moves against the foot on its own side. On frame 0 the left foot is at y 89 with the
  // left hand at 59, while the right foot is at 83 with the right hand at 65.
  float leftFoot = 86 + 3 * stride, rightFoot = 86 - 3 * stride;
  p.Fill(P::Capsule(42, 66, 42, leftFoot, 6.5f), boots);
  p.Fill(P::Capsule(58, 66, 58, rightFoot, 6.5f), boots);
  p.Fill(P::Capsule(33, 48, 30, 62 - 3 * stride, 5.5f), suitDark);
  p.Fill(P::Capsule(67, 48, 70, 62 + 3 * stride, 5.5f), suitDark);
  p.Fill(P::Box(50, 56, 18, 15, 10), suit);
  p.Fill(P::Box(50, 64, 18, 3, 1.5f), suitDark);
  p.Fill(P::Circle(50, 31, 17), suit);
  if (facing == Facing::Down) {
    p.Fill(P::Box(50, 33, 11.5f, 7.5f, 6), visor);
    p.Fill(P::Capsule(43, 30, 47, 29, 1.6f), Alpha(Colors::White, 0.7f));
    // Radiation badge on the chest.
    p.Fill(P::Circle(50, 54, 5), Palette::Panel);
    p.Fill(P::Circle(50, 54, 2), kYellow);
  } else {
    p.Fill(P::Box(50, 54, 11, 12, 4), Dark(kMetal, 0.1f));
    p.Fill(P::Capsule(44, 47, 56, 47, 1.5f), Light(kMetal, 0.3f));
    p.Fill(P::Capsule(40, 24, 60, 24, 1.3f), Alpha(suitDark, 0.8f));
  }
  if (dead) {
    // Two small crosses over the visor, at x 45 and 55, stand in for closed eyes.
    for (float cx : {45.0f, 55.0f}) {
      p.Fill(P::Capsule(cx - 3, 30, cx + 3, 36, 1.3f), Palette::Background);
      p.Fill(P::Capsule(cx + 3, 30, cx - 3, 36, 1.3f), Palette::Background);
    }
  }
}

void GemPickup(P& p) {
  p.Glow(P::Circle(50, 50, 24), Alpha(Palette::Violet, 0.35f), 22);
  p.PushTransform(17, 15, 0.66f);
  Gem(p);
  p.PopTransform();
  // Each sparkle is a four-pointed star given as x, y and reach. The notches between its points
  // lie at 0.3 of the reach along both axes, which makes the points thin.
  for (auto [x, y, s] : {std::tuple{80.0f, 22.0f, 7.0f}, std::tuple{20.0f, 74.0f, 5.0f}}) {
    p.Fill(P::Polygon({{x, y - s},
                       {x + s * 0.3f, y - s * 0.3f},
                       {x + s, y},
                       {x + s * 0.3f, y + s * 0.3f},
                       {x, y + s},
                       {x - s * 0.3f, y + s * 0.3f},
                       {x - s, y},
                       {x - s * 0.3f, y - s * 0.3f}}),
           Alpha(Colors::White, 0.9f));
  }
}

// ---------------------------------------------------------------------------------------
// Manager portraits: a head and shoulders on an icon tile, varied by skin, hair,
// clothes and one accessory.

enum class Hair { Crop, SidePart, Bald, Quiff, Curls, Long, Bob, Bun, Ponytail, LongCurls };
enum class Extra { None, Glasses, HardHat, Beard, Moustache, Earrings, Headset };

// Plain values with no pointers, so a look can be copied into a stored drawing and used after the
// tables it came from are gone.
struct PortraitLook {
  Color background, skin, hair, clothes;
  Hair style;
  Extra extra;
  bool tie;  // a tie on a collar, else a radiation badge on the chest
};

// Holds the hair that belongs behind the head, so it must run after the tile and before the
// shoulders and face. Styles without any such part fall through to the default and draw nothing.
void PortraitHairBack(P& p, const PortraitLook& l, const ArtShape& frame) {
  switch (l.style) {
    case Hair::Long:
      p.Fill(P::Intersect(P::Box(50, 58, 23, 26, 14), frame), l.hair);
      break;
    case Hair::LongCurls:
      p.Fill(P::Intersect(P::Bumpy(50, 54, 27, 2.5f, 11, 0.4f), frame), l.hair);
      break;
    case Hair::Bob:
      p.Fill(P::Box(50, 50, 22, 21, 12), l.hair);
      break;
    case Hair::Ponytail:
      p.Fill(P::Capsule(64, 38, 76, 62, 6), l.hair);
      p.Fill(P::Circle(66, 37, 4), Dark(l.hair, 0.2f));
      break;
    case Hair::Bun:
      p.Fill(P::Circle(50, 22, 9), l.hair);
      break;
    default:
      break;
  }
}

void PortraitHairFront(P& p, const PortraitLook& l) {
  // A cap slightly larger than the face, 19 by 22 against 17 by 20, so no skin shows around it.
  // The box ends at y 40, which gives the hairline above the eyes at y 48.
  const ArtShape top = P::Intersect(P::Ellipse(50, 44, 19, 22), P::Box(50, 30, 22, 10));
  switch (l.style) {
    case Hair::Crop:
      p.Fill(top, l.hair);
      break;
    case Hair::SidePart:
      p.Fill(top, l.hair);
      p.Fill(P::Polygon({{32, 36}, {44, 27}, {62, 30}, {67, 40}, {56, 35}}), l.hair);
      p.Fill(P::Capsule(44, 27, 42, 33, 1), Light(l.hair, 0.2f));
      break;
    case Hair::Bald:
      // The only style without a cap: two tufts beside the head and a highlight on the bare scalp.
      p.Fill(P::Capsule(33, 38, 33, 47, 3.5f), l.hair);
      p.Fill(P::Capsule(67, 38, 67, 47, 3.5f), l.hair);
      p.Fill(P::Capsule(42, 30, 48, 28, 2), Alpha(Colors::White, 0.35f));
      break;
    case Hair::Quiff:
      p.Fill(top, l.hair);
      p.Fill(P::Ellipse(46, 25, 14, 7), l.hair);
      p.Fill(P::Capsule(40, 23, 50, 21, 1.5f), Light(l.hair, 0.25f));
      break;
    case Hair::Curls:
    case Hair::LongCurls:
      p.Fill(P::Intersect(P::Bumpy(50, 40, 21, 2.5f, 9, 0.0f), P::Box(50, 30, 24, 12)), l.hair);
      break;
    case Hair::Long:
    case Hair::Bob:
      p.Fill(P::Intersect(P::Ellipse(50, 44, 20, 23), P::Box(50, 30, 23, 10)), l.hair);
      p.Fill(P::Polygon({{31, 38}, {50, 26}, {40, 38}}), l.hair);
      break;
    case Hair::Bun:
    case Hair::Ponytail:
      p.Fill(top, l.hair);
      p.Fill(P::Capsule(40, 28, 58, 27, 1.2f), Light(l.hair, 0.25f));
      break;
  }
}

// Stacks the portrait from back to front: tile, rear hair, shoulders, neck, collar, ears, face,
// front hair, features, accessory. The accessory is last so that a hard hat covers the hair and
// glasses lie over the eyes.
void Portrait(P& p, const PortraitLook& l) {
  Tile(p, l.background);
  const ArtShape frame = P::Box(50, 50, 44, 44, 20);
  PortraitHairBack(p, l, frame);
  const Color skinShade = Dark(l.skin, 0.18f);
  // Shoulders and clothes, cut to the tile.
  p.Fill(P::Intersect(P::Ellipse(50, 100, 36, 27), frame), l.clothes);
  p.Fill(P::Intersect(P::Ellipse(50, 100, 36, 27), P::Box(50, 76, 40, 2)),
         Alpha(Light(l.clothes, 0.3f), 0.6f));
  // The neck runs from y 61 to 77 and the face, drawn later, covers its top down to y 66, so the
  // darker skin reads as the shadow of the chin.
  p.Fill(P::Box(50, 69, 6.5f, 8, 3), skinShade);
  if (l.tie) {
    p.Fill(P::Polygon({{39, 75}, {50, 80}, {45, 88}}), Colors::White);
    p.Fill(P::Polygon({{61, 75}, {50, 80}, {55, 88}}), Colors::White);
    // The tie's point is at y 98 but the tile ends at 94, so it is clipped to the frame.
    p.Fill(P::Intersect(P::Polygon({{47, 80}, {53, 80}, {55, 94}, {50, 98}, {45, 94}}), frame),
           Palette::Red);
  } else {
    p.Fill(P::Polygon({{41, 76}, {59, 76}, {50, 84}}), skinShade);
    p.Fill(P::Circle(62, 86, 4.5f), Palette::Panel);
    p.Fill(P::Circle(62, 86, 2), kYellow);
  }
  // Head.
  p.Fill(P::Circle(32, 48, 4.2f), skinShade);
  p.Fill(P::Circle(68, 48, 4.2f), skinShade);
  p.Fill(P::Ellipse(50, 46, 17, 20), l.skin);
  PortraitHairFront(p, l);
  const Color ink = Color::RGB(0x1E2630);
  p.Fill(P::Circle(43, 48, 2.3f), ink);
  p.Fill(P::Circle(57, 48, 2.3f), ink);
  p.Fill(P::Capsule(39.5f, 42, 45.5f, 41.5f, 1.2f), Dark(l.hair, 0.1f));
  p.Fill(P::Capsule(54.5f, 41.5f, 60.5f, 42, 1.2f), Dark(l.hair, 0.1f));
  // The smile is the lowest part of a ring whose bottom is at y 60; the box keeps just what lies
  // between y 55.5 and 61.5.
  p.Fill(P::Intersect(P::Outline(P::Circle(50, 53, 7), 2.2f), P::Box(50, 58.5f, 8, 3)),
         Dark(l.skin, 0.45f));
  p.Fill(P::Circle(40, 54, 2.6f), Alpha(Palette::Pink, 0.25f));
  p.Fill(P::Circle(60, 54, 2.6f), Alpha(Palette::Pink, 0.25f));
  switch (l.extra) {
    case Extra::Glasses:
      p.Fill(P::Outline(P::Circle(43, 48, 5), 1.6f), ink);
      p.Fill(P::Outline(P::Circle(57, 48, 5), 1.6f), ink);
      p.Fill(P::Capsule(48, 47.5f, 52, 47.5f, 0.9f), ink);
      break;
    case Extra::HardHat:
      p.Fill(P::Intersect(P::Circle(50, 38, 19), P::Box(50, 27, 22, 11)), kYellow);
      p.Fill(P::Capsule(28, 37, 72, 37, 3), Dark(kYellow, 0.15f));
      p.Fill(P::Box(50, 27, 3, 9, 1.5f), Light(kYellow, 0.3f));
      break;
    case Extra::Beard:
      // Subtracting a smaller, higher ellipse leaves a crescent that is thickest at the chin, and
      // the box removes everything above y 50 so that it doesn't climb into the hair.
      p.Fill(P::Intersect(P::Subtract(P::Ellipse(50, 52, 18, 16), P::Ellipse(50, 48, 15, 11)),
                          P::Box(50, 60, 20, 10)),
             l.hair);
      p.Fill(P::Capsule(44, 55.5f, 56, 55.5f, 2.2f), l.hair);
      break;
    case Extra::Moustache:
      p.Fill(P::Capsule(44, 55, 49, 54, 2), l.hair);
      p.Fill(P::Capsule(51, 54, 56, 55, 2), l.hair);
      break;
    case Extra::Earrings:
      p.Fill(P::Circle(32, 54, 2), Palette::Gold);
      p.Fill(P::Circle(68, 54, 2), Palette::Gold);
      break;
    case Extra::Headset:
      p.Fill(P::Intersect(P::Outline(P::Circle(50, 44, 20), 2.5f), P::Box(50, 34, 24, 14)), ink);
      p.Fill(P::Box(31, 47, 3.5f, 6, 2.5f), ink);
      p.Fill(P::Capsule(31, 52, 41, 60, 1.2f), ink);
      p.Fill(P::Circle(42, 60, 2), Palette::Red);
      break;
    case Extra::None:
      break;
  }
}

// The neutral portrait of a card that has none: a silhouette on a slate tile.
void PortraitUnknown(P& p) {
  Tile(p, Palette::Slate);
  const ArtShape frame = P::Box(50, 50, 44, 44, 20);
  const Color c = Light(Palette::Slate, 0.35f);
  // Shoulders and head have the same measurements as in the full portrait, so both kinds of card
  // line up side by side.
  p.Fill(P::Intersect(P::Ellipse(50, 100, 36, 27), frame), c);
  p.Fill(P::Ellipse(50, 46, 17, 20), c);
}

// ---------------------------------------------------------------------------------------
// UI frames. Sliceable ones are white (tinted when drawn) or in the panel colours.

void Panel(P& p, Color fill, Color edge, float heightUnits) {
  // Units follow the cell's width, so the caller passes the height in the same units: 100 for a
  // square cell, 50 for one half as high as it is wide.
  float h = heightUnits / 2;
  p.Fill(P::Box(50, h, 50, h, 30), edge);
  p.Fill(P::Box(50, h, 46.5f, h - 3.5f, 27), fill);
  // A light strip along the top edge. Its box covers y 2 to 10, and the intersection trims it to
  // the rounded inside of the panel.
  p.Fill(P::Intersect(P::Box(50, h, 46.5f, h - 3.5f, 27), P::Box(50, 6, 50, 4)),
         Alpha(Light(fill, 0.25f), 0.6f));
}

void Button(P& p, float heightUnits) {
  float h = heightUnits / 2;
  p.Fill(P::Box(50, h, 50, h, 30), Color::RGB(0xC7CFD8));
  // The white face is 6 units shorter than the grey box but starts at the same top. For a height
  // of 100 it ends at y 94 and leaves a grey lip below, which stays darker than the face under any
  // tint that isn't black.
  p.Fill(P::Box(50, h - 3, 50, h - 3, 30), Colors::White);
}

}  // namespace

// Does both steps at once for callers with no need to separate layout from painting.
ProceduralArt::Result ProceduralArt::Paint(SpriteAtlas& atlas) {
  std::vector<Cell> cells;
  Result result = Lay(atlas, cells);
  PaintCells(atlas, cells);
  return result;
}

// The cells must come from laying out this same atlas, because each sprite refers to space
// allocated there. A separate painter per cell keeps one drawing's transforms out of the next.
void ProceduralArt::PaintCells(SpriteAtlas& atlas, const std::vector<Cell>& cells) {
  for (const Cell& cell : cells) {
    P painter(atlas, cell.sprite);
    cell.draw(painter);
  }
}

ProceduralArt::Result ProceduralArt::Lay(SpriteAtlas& atlas, std::vector<Cell>& cells) {
  Result result;
  // Each drawing is kept to be run later: it holds copies of what it paints with.
  auto paint = [&](int w, int h, int border, const std::function<void(P&)>& draw) {
    Sprite s = atlas.Allocate(w, h);
    s.border = border;
    // The cell gets its own copies of the sprite and the function, so nothing the caller does
    // later with the returned sprite affects where the picture is painted.
    cells.push_back(Cell{s, draw});
    return s;
  };
  auto add = [&](const std::string& name, int w, int h, int border,
                 const std::function<void(P&)>& draw) {
    // A repeated name replaces the earlier entry in the table, although the earlier cell is still
    // allocated and painted.
    result.named[name] = paint(w, h, border, draw);
    return result.named[name];
  };

  // Inline glyphs of rich text.
  constexpr int kGlyph = 96;
  // The index is a fixed number per glyph, not a running count. The gaps are deliberate positions
  // that this function doesn't fill, so new glyphs must not shift the existing ones.
  result.inlineGlyphs[0] = add("glyph/gem", kGlyph, kGlyph, 0, Gem);
  result.inlineGlyphs[2] = add("glyph/cash", kGlyph, kGlyph, 0, Banknote);
  result.inlineGlyphs[3] = add("glyph/rod", kGlyph, kGlyph, 0, Rod);
  result.inlineGlyphs[5] = add("glyph/credits", kGlyph, kGlyph, 0,
                               [](P& p) { Coin(p, Palette::Gold, Palette::DarkGold, "C"); });
  result.inlineGlyphs[14] =
      add("glyph/pending_electricity", kGlyph, kGlyph, 0, [](P& p) { Bolt(p, false); });
  result.inlineGlyphs[16] =
      add("glyph/electricity", kGlyph, kGlyph, 0, [](P& p) { Bolt(p, true); });
  result.inlineGlyphs[20] = add("glyph/heat", kGlyph, kGlyph, 0, Flame);
  result.placeholder = add("glyph/placeholder", kGlyph, kGlyph, 0, Placeholder);

  // The reactor: five heat states and the wreck.
  for (int state = 0; state < 5; ++state) {
    // Names count from 1 while the drawing's state counts from 0: state 0 is stored as
    // "reactor/state1" and state 4 as "reactor/state5".
    add("reactor/state" + std::to_string(state + 1), 256, 256, 0,
        [state](P& p) { Reactor(p, state); });
  }
  add("reactor/dead", 256, 256, 0, ReactorDead);
  constexpr int kExplosionFrames = 6;
  for (int f = 0; f < kExplosionFrames; ++f) {
    add("explosion/" + std::to_string(f), 192, 192, 0,
        [f](P& p) { Explosion(p, f, kExplosionFrames); });
  }

  // Workers: down, up and left are painted, right is left drawn mirrored.
  for (int frame = 0; frame < 2; ++frame) {
    std::string n = std::to_string(frame);
    add("worker/down/" + n, 128, 128, 0, [frame](P& p) { Worker(p, Facing::Down, frame, false); });
    add("worker/up/" + n, 128, 128, 0, [frame](P& p) { Worker(p, Facing::Up, frame, false); });
    Sprite left = add("worker/left/" + n, 128, 128, 0,
                      [frame](P& p) { Worker(p, Facing::Left, frame, false); });
    // Only this copy is flipped; the entry stored under the left name is unchanged. Both share one
    // painted cell, so the right-facing worker costs no atlas space.
    left.flipX = true;
    result.named["worker/right/" + n] = left;
  }
  add("worker/dead", 128, 128, 0, [](P& p) {
    // Painted before the transform so that the shadow stays flat on the ground while the figure
    // above it is turned by 90 degrees.
    p.Fill(P::Ellipse(50, 74, 40, 7), kShadow);
    p.PushTransform(100, 20, 0.92f, 90);
    Worker(p, Facing::Down, 0, true);
    p.PopTransform();
  });
  add("pickup/gem", 128, 128, 0, GemPickup);

  add("badge/dodge", 64, 64, 0, [](P& p) {
    p.Fill(P::Circle(50, 50, 46), kBlue);
    p.PushTransform(18, 18, 0.64f);
    DodgeArrows(p, Colors::White);
    p.PopTransform();
  });
  add("badge/speed", 64, 64, 0, [](P& p) {
    p.Fill(P::Circle(50, 50, 46), Palette::Teal);
    p.PushTransform(16, 18, 0.64f);
    Chevrons(p, Colors::White);
    p.PopTransform();
  });

  // Bars and frames for widgets (nine-sliced).
  add("ui/bar_back", 64, 32, 15, [](P& p) {
    // A 64×32 cell is 100 units wide and 50 high, hence the centre at y 25. Borders of 15 pixels
    // leave a strip 2 pixels high to stretch, so the round ends keep their shape.
    p.Fill(P::Box(50, 25, 50, 25, 25), Color::RGB(0x111820));
    p.Fill(P::Box(50, 25, 46, 21, 21), Palette::Panel);
  });
  add("ui/bar_fill", 64, 32, 15, [](P& p) { p.Fill(P::Box(50, 25, 50, 25, 25), Colors::White); });
  // The corner radius of 30 units is about 29 pixels in a 96-pixel cell. The 36-pixel border holds
  // the entire curve, so stretching affects straight edges only.
  add("ui/panel", 96, 96, 36, [](P& p) { Panel(p, Palette::Panel, Palette::Outline, 100); });
  add("ui/panel_light", 96, 96, 36,
      [](P& p) { Panel(p, Palette::PanelLight, Palette::Slate, 100); });
  add("ui/panel_dark", 96, 96, 36,
      [](P& p) { Panel(p, Palette::Background, Palette::Panel, 100); });
  add("ui/button", 96, 96, 36, [](P& p) { Button(p, 100); });
  add("ui/rounded", 96, 96, 36, [](P& p) { p.Fill(P::Box(50, 50, 50, 50, 30), Colors::White); });
  add("ui/frame", 96, 96, 36,
      [](P& p) { p.Fill(P::Outline(P::Box(50, 50, 47, 47, 28), 5), Colors::White); });
  add("ui/pill", 96, 48, 23, [](P& p) { p.Fill(P::Box(50, 25, 50, 25, 25), Colors::White); });
  add("ui/circle", 64, 64, 0, [](P& p) { p.Fill(P::Circle(50, 50, 49), Colors::White); });
  // The box reaches 10 units beyond the cell on each side, so no softened edge falls inside and
  // the sprite is solid white up to its border.
  add("ui/white", 8, 8, 0, [](P& p) { p.Fill(P::Box(50, 50, 60, 60), Colors::White); });
  // The box leaves 20 units free on every side for a blur of 18. The 40-pixel border, about 42
  // units, takes in the blur and the rounded corner, which ends at 34.
  add("ui/shadow", 96, 96, 40, [](P& p) {
    p.Glow(P::Box(50, 50, 30, 30, 14), Color{0, 0, 0, 120}, 18);
  });
  // A soft white halo around a rounded box, tinted by what it lights up.
  add("ui/glow", 96, 96, 44, [](P& p) { p.Glow(P::Box(50, 50, 30, 30, 14), Colors::White, 20); });

  // Small white icons (tinted by the widget that shows them).
  const Color w = Colors::White;
  auto icon = [&](const std::string& name, std::function<void(P&)> draw) {
    add(name, 96, 96, 0, draw);
  };
  icon("icon/settings", [w](P& p) { Gear(p, w); });
  icon("icon/leaderboard", [w](P& p) { Podium(p, w); });
  icon("icon/close", [w](P& p) { CloseCross(p, w); });
  icon("icon/check", [w](P& p) { Check(p, w); });
  icon("icon/info", [w](P& p) { Info(p, w); });
  icon("icon/lock", [w](P& p) { Lock(p, w); });
  icon("icon/plus", [w](P& p) { Plus(p, 50, 50, 34, w); });
  icon("icon/minus", [w](P& p) { p.Fill(P::Capsule(16, 50, 84, 50, 11), w); });
  icon("icon/play", [w](P& p) {
    p.Fill(P::Offset(P::Polygon({{32, 20}, {80, 50}, {32, 80}}), 5), w);
  });
  icon("icon/arrow_left", [w](P& p) {
    p.Fill(P::Capsule(62, 20, 34, 50, 8), w);
    p.Fill(P::Capsule(34, 50, 62, 80, 8), w);
  });
  icon("icon/arrow_right", [w](P& p) {
    p.Fill(P::Capsule(38, 20, 66, 50, 8), w);
    p.Fill(P::Capsule(66, 50, 38, 80, 8), w);
  });
  icon("icon/star", [w](P& p) { p.Fill(P::Offset(StarShape(50, 53, 42, 19), 3), w); });
  icon("tab/landing", [w](P& p) { House(p, w); });
  icon("tab/upgrades", [w](P& p) {
    p.Fill(P::Subtract(P::Box(50, 50, 38, 38, 10), P::Box(50, 50, 31, 31, 6)), w);
    ArrowUp(p, 50, 46, 22, w);
  });
  icon("tab/research", [w](P& p) { Flask(p, w); });
  icon("tab/managers", [w](P& p) { Card(p, w); });
  icon("tab/personnel", [w](P& p) { Person(p, w); });
  icon("tab/abilities", [w](P& p) {
    p.PushTransform(8, 8, 0.84f);
    p.Fill(P::Offset(P::Polygon(BoltPoints()), 2), w);
    p.PopTransform();
  });
  icon("tab/reactor", [w](P& p) { Trefoil(p, w, Colors::Clear); });
  icon("tab/general", [w](P& p) { GrowthArrows(p, w); });

  // Upgrade icons, one per upgrade line, and the four gem power-ups.
  const Color personnel = Palette::DeepTeal, abilities = Color::RGB(0x3564C8),
              reactor = Color::RGB(0xC2661F), general = Palette::DarkGreen,
              gems = Palette::DarkViolet;
  auto upgrade = [&](const std::string& name, Color base, std::function<void(P&)> symbol,
                     Badge badge) {
    // Base, symbol and badge are captured by value because this lambda's parameters are gone by
    // the time the cell is painted.
    add(name, 128, 128, 0, [base, symbol, badge](P& p) { Icon(p, base, symbol, badge); });
  };
  const Color heartRed = Palette::Pink;
  upgrade(
      "upgrade/PersonnelCount", personnel, [w](P& p) { People(p, w, Light(Palette::Teal, 0.4f)); },
      Badge::None);
  upgrade(
      "upgrade/RunSpeed", personnel, [w](P& p) { Boot(p, w); }, Badge::None);
  upgrade(
      "upgrade/CoolingAmount", personnel, [](P& p) { Snowflake(p, Light(Palette::Cyan, 0.5f)); },
      Badge::None);
  upgrade(
      "upgrade/Health", personnel, [heartRed](P& p) { Heart(p, heartRed); }, Badge::None);
  upgrade(
      "upgrade/HealthRegen", personnel, [heartRed](P& p) { Heart(p, heartRed); }, Badge::Plus);
  upgrade(
      "upgrade/Defense", personnel, [](P& p) { Shield(p, Light(kMetal, 0.3f)); }, Badge::None);
  upgrade(
      "upgrade/CriticalChance", personnel, [](P& p) { Star(p, Palette::Gold); }, Badge::Percent);
  upgrade(
      "upgrade/CriticalDamage", personnel, [](P& p) { Star(p, Palette::Gold); }, Badge::Times);
  upgrade(
      "upgrade/DodgeChance", abilities, [w](P& p) { DodgeArrows(p, w); }, Badge::Percent);
  upgrade(
      "upgrade/DodgeCoolDown", abilities, [w](P& p) { DodgeArrows(p, w); }, Badge::Clock);
  upgrade(
      "upgrade/DodgeTime", abilities, [w](P& p) { DodgeArrows(p, w); }, Badge::Hourglass);
  upgrade(
      "upgrade/SpeedChance", abilities, [](P& p) { Chevrons(p, Palette::Cyan); }, Badge::Percent);
  upgrade(
      "upgrade/SpeedCoolDown", abilities, [](P& p) { Chevrons(p, Palette::Cyan); }, Badge::Clock);
  upgrade(
      "upgrade/SpeedTime", abilities, [](P& p) { Chevrons(p, Palette::Cyan); }, Badge::Hourglass);
  upgrade(
      "upgrade/SlowRadGrowthRate", reactor, [](P& p) { Trefoil(p, Palette::Background, kYellow); },
      Badge::Down);
  upgrade(
      "upgrade/SlowHeatGrowthRate", reactor, [w](P& p) { Thermometer(p, w, Palette::Red, 0.55f); },
      Badge::Down);
  upgrade(
      "upgrade/IncreaseMaxReactorHeat", reactor, [](P& p) { Flame(p); }, Badge::Up);
  upgrade(
      "upgrade/IncreaseMoneyGrowthRate", general,
      [](P& p) {
        GrowthArrows(p, Light(Palette::Green, 0.4f));
        p.PushTransform(52, 52, 0.46f);
        Banknote(p);
        p.PopTransform();
      },
      Badge::None);
  upgrade(
      "upgrade/IncreaseCreditGrowthRate", general,
      [](P& p) {
        GrowthArrows(p, Light(Palette::Green, 0.4f));
        p.PushTransform(54, 54, 0.44f);
        Coin(p, Palette::Gold, Palette::DarkGold, "C");
        p.PopTransform();
      },
      Badge::None);
  upgrade(
      "powerup/ReviveBonus", gems,
      [](P& p) {
        p.Fill(P::Outline(P::Circle(50, 50, 38), 6), Light(Palette::Violet, 0.5f));
        p.PushTransform(15, 12, 0.7f);
        Person(p, Colors::White);
        p.PopTransform();
      },
      Badge::Up);
  upgrade(
      "powerup/ExtraRegenBonus", gems, [heartRed](P& p) { Heart(p, heartRed); }, Badge::Plus);
  upgrade(
      "powerup/ExtraCoolingBonus", gems, [](P& p) { Snowflake(p, Light(Palette::Cyan, 0.5f)); },
      Badge::Plus);
  upgrade(
      "powerup/DecreaseReactorHeatBonus", gems,
      [w](P& p) { Thermometer(p, w, Palette::Red, 0.3f); }, Badge::Down);
  // Manager portraits, keyed as the content's portrait sets: key 0 is the neutral one.
  const Color skins[] = {Color::RGB(0xF2C9A0), Color::RGB(0xE0A97E), Color::RGB(0xC68642),
                         Color::RGB(0x8D5524), Color::RGB(0xFFDBB5), Color::RGB(0xA86B43)};
  const Color hairs[] = {Color::RGB(0x2B1B10), Color::RGB(0x151515), Color::RGB(0xD9A441),
                         Color::RGB(0x8B3A1A), Color::RGB(0x9AA0A6), Color::RGB(0x5A3A22)};
  const Color tiles[] = {Palette::DeepTeal,  Color::RGB(0x3564C8), Color::RGB(0xC2661F),
                         Palette::DarkGreen, Palette::DarkViolet,  Palette::DarkRed,
                         Palette::DarkGold,  Palette::Slate};
  const Color suitDark = Color::RGB(0x2E3A46), labCoat = Color::RGB(0xE8EEF2);
  // Each table needs exactly eight rows, as the loop below reads keys 1 to 8. The order is the
  // key, so inserting a row in the middle would change which face an existing key shows.
  const PortraitLook male[] = {
      {tiles[0], skins[0], hairs[0], suitDark, Hair::SidePart, Extra::None, true},
      {tiles[1], skins[2], hairs[1], kSuit, Hair::Crop, Extra::HardHat, false},
      {tiles[2], skins[4], hairs[4], labCoat, Hair::Bald, Extra::Glasses, true},
      {tiles[3], skins[3], hairs[1], Palette::Teal, Hair::Curls, Extra::Beard, false},
      {tiles[4], skins[1], hairs[3], suitDark, Hair::Quiff, Extra::Moustache, true},
      {tiles[5], skins[5], hairs[0], kSuit, Hair::Crop, Extra::Headset, false},
      {tiles[6], skins[0], hairs[2], Color::RGB(0x3564C8), Hair::SidePart, Extra::Glasses, true},
      {tiles[7], skins[2], hairs[5], labCoat, Hair::Quiff, Extra::Beard, false},
  };
  const PortraitLook female[] = {
      {tiles[4], skins[0], hairs[3], suitDark, Hair::Long, Extra::Earrings, true},
      {tiles[0], skins[3], hairs[1], labCoat, Hair::Bun, Extra::Glasses, false},
      {tiles[2], skins[4], hairs[2], Palette::Teal, Hair::Ponytail, Extra::None, false},
      {tiles[1], skins[2], hairs[0], kSuit, Hair::Bob, Extra::HardHat, false},
      {tiles[5], skins[1], hairs[5], suitDark, Hair::LongCurls, Extra::Earrings, true},
      {tiles[3], skins[5], hairs[1], labCoat, Hair::Bob, Extra::Headset, false},
      {tiles[6], skins[0], hairs[4], Color::RGB(0x3564C8), Hair::Bun, Extra::Glasses, true},
      {tiles[7], skins[2], hairs[3], kSuit, Hair::Long, Extra::None, false},
  };
  for (const char* gender : {"male", "female"}) {
    const std::string prefix = std::string("manager/") + gender + "/";
    add(prefix + "0", 128, 128, 0, PortraitUnknown);
    // Compares the text, not the pointers, since equal string literals needn't share an address.
    const PortraitLook* set = gender == std::string_view("male") ? male : female;
    for (int key = 1; key <= 8; ++key) {
      // Row 0 belongs to key 1, as key 0 is the silhouette. The row is copied because the tables
      // are local and end with this function, while the drawing may run afterwards.
      const PortraitLook look = set[key - 1];
      add(prefix + std::to_string(key), 128, 128, 0, [look](P& p) { Portrait(p, look); });
    }
  }

  // Stored under a bare name with no group prefix, so a lookup has to use exactly this spelling.
  upgrade(
      "FallBack", Palette::Slate, [](P& p) { p.Text("?", 50, 50, 58, Palette::Text); },
      Badge::None);
  return result;
}

}  // namespace Platform
