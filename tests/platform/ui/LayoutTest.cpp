/*
 * Checks where layout puts rectangles, which font sizes labels end up with, and which modal panel
 * is drawn. Tests build a tree, then call UIEventSystem::LayoutAll; screen rectangles and shared
 * font sizes are only current after that call, so it is repeated after each change. Positions are
 * given in a reference frame of 1080 by 1920 units with y growing downwards, scaled to fit the
 * window. At a window of that size units equal pixels; tests that keep the fixture's 540 by 960
 * window see halved values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Canvas.h"
#include "platform/render/FontFace.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextSizeGroup.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UITestFixture.h"

namespace Platform {
namespace {

using LayoutTest = UITest;

// The frame is in window pixels, and its width over 1080 is the scale: 540 / 1080 = 0.5.
struct WindowCase {
  int w, h;
  RectF frame;  // where the reference frame lands
};

TEST_F(LayoutTest, AnchorsPlaceRectanglesInTheScaledReferenceFrame) {
  GameObject* header = Widgets::MakeNode(root, "Header");
  Widgets::RectOf(header)->SetEdges({0, 0}, {1, 0}, {0, 0}, {0, 200});  // top strip, 200 tall
  GameObject* badge = Widgets::MakeNode(header, "Badge");
  Widgets::RectOf(badge)->Place({1, 1}, {-20, -20}, {100, 50});  // pivot centre, near bottom-right
  // The offset now counts from the badge's own bottom-right corner: that corner lies 20 units
  // inside the header's corner (1080, 200), at (1060, 180), so the badge starts at (960, 130).
  Widgets::RectOf(badge)->pivot = {1, 1};
  GameObject* footer = Widgets::MakeNode(root, "Footer");
  // Insets in the order left, top, right, bottom: 1080 - 40 - 40 = 1000 wide and 1920 - 1700 - 20
  // = 200 tall.
  Widgets::RectOf(footer)->Stretch(40, 1700, 40, 20);

  // The smaller of the two ratios sets the scale and the rest is split evenly. At 1200 by 960 that
  // is min(1.11, 0.5) = 0.5, so the frame is 540 wide with bars of (1200 - 540) / 2 = 330.
  const WindowCase cases[] = {
      {540, 960, {0, 0, 540, 960}},
      {1080, 1920, {0, 0, 1080, 1920}},
      {1200, 960, {330, 0, 540, 960}},  // wider: bars left and right
      {540, 1200, {0, 120, 540, 960}},  // taller: bars above and below
  };
  for (const auto& c : cases) {
    Input::SetWindowSize(c.w, c.h);
    UIEventSystem::LayoutAll();
    float s = c.frame.w / 1080.0f;
    // Turns reference units into window pixels. The badge's x of 960 in the 1200 wide window gives
    // 330 + 960 * 0.5 = 810.
    auto expect = [&](GameObject* o, RectF ref) {
      const RectF& r = Widgets::RectOf(o)->ScreenRect();
      EXPECT_FLOAT_EQ(r.x, c.frame.x + ref.x * s) << o->name << " at " << c.w << "x" << c.h;
      EXPECT_FLOAT_EQ(r.y, c.frame.y + ref.y * s) << o->name << " at " << c.w << "x" << c.h;
      EXPECT_FLOAT_EQ(r.w, ref.w * s) << o->name << " at " << c.w << "x" << c.h;
      EXPECT_FLOAT_EQ(r.h, ref.h * s) << o->name << " at " << c.w << "x" << c.h;
    };
    expect(header, {0, 0, 1080, 200});
    expect(badge, {1080 - 20 - 100, 200 - 20 - 50, 100, 50});
    expect(footer, {40, 1700, 1000, 200});
  }
}

TEST_F(LayoutTest, ScaleOfAnObjectWorksAboutItsPivotAndCarriesToChildren) {
  GameObject* tab = Widgets::MakeNode(root, "Tab");
  Widgets::RectOf(tab)->Place({0, 0}, {200, 200}, {200, 100});  // centred on (200, 200)
  GameObject* icon = Widgets::MakeNode(tab, "Icon");
  // Inset by 50 on both sides, the icon is 100 wide before scaling and shares the tab's centre, so
  // 1.1 makes it 110 wide without moving its centre.
  Widgets::RectOf(icon)->Stretch(50, 0, 50, 0);
  tab->transform()->localScale = {1.1f, 1.1f};
  Input::SetWindowSize(1080, 1920);
  UIEventSystem::LayoutAll();
  RectF r = Widgets::RectOf(tab)->ScreenRect();
  EXPECT_FLOAT_EQ(r.CenterX(), 200);
  EXPECT_FLOAT_EQ(r.w, 220);
  RectF i = Widgets::RectOf(icon)->ScreenRect();
  EXPECT_FLOAT_EQ(i.CenterX(), 200);
  EXPECT_FLOAT_EQ(i.w, 110);
}

TEST_F(LayoutTest, LayoutGroupsStackActiveChildrenAndFitTheirContent) {
  GameObject* list = Widgets::MakeNode(root, "List");
  // Starts at y 100 with no height; the height found below comes from fitContent alone.
  Widgets::RectOf(list)->SetEdges({0, 0}, {1, 0}, {0, 100}, {0, 100});
  auto* group = list->AddComponent<LayoutGroup>();
  group->spacing = 10;
  group->paddingTop = 5;
  group->fitContent = true;
  GameObject* rows[3];
  for (int i = 0; i < 3; ++i) {
    rows[i] = Widgets::MakeNode(list, "Row" + std::to_string(i));
    // The rows bring only a height; the stack stretches them to the list's full width.
    Widgets::RectOf(rows[i])->sizeDelta = {0, 100};
  }
  rows[1]->SetActive(false);
  Input::SetWindowSize(1080, 1920);
  UIEventSystem::LayoutAll();
  EXPECT_FLOAT_EQ(Widgets::RectOf(rows[0])->ScreenRect().y, 105);
  // 100 + 5 + 100 + 10 = 215: the inactive row takes neither its height nor a gap.
  EXPECT_FLOAT_EQ(Widgets::RectOf(rows[2])->ScreenRect().y, 215);
  EXPECT_FLOAT_EQ(Widgets::RectOf(rows[2])->ScreenRect().w, 1080);
  EXPECT_FLOAT_EQ(Widgets::RectOf(list)->ScreenRect().h, 5 + 100 + 10 + 100);

  group->direction = LayoutGroup::Direction::Grid;
  group->columns = 2;
  group->cellSize = {300, 200};
  rows[1]->SetActive(true);
  UIEventSystem::LayoutAll();
  // Columns lie one cell and one gap apart: 300 + 10.
  EXPECT_FLOAT_EQ(
      Widgets::RectOf(rows[1])->ScreenRect().x - Widgets::RectOf(rows[0])->ScreenRect().x, 310);
  // With two columns the third cell opens the second line, one cell and one gap further down: 200
  // + 10.
  EXPECT_FLOAT_EQ(Widgets::RectOf(rows[2])->ScreenRect().y, 100 + 5 + 210);
  EXPECT_FLOAT_EQ(Widgets::RectOf(list)->ScreenRect().h, 5 + 200 + 10 + 200);
}

// A grid inside a column (cards under a title): the rows below move with the grid in
// the same pass that sees it grow.
TEST_F(LayoutTest, AFittingGridInsideAColumnMovesWhatFollowsItInOnePass) {
  GameObject* column = Widgets::MakeNode(root, "Column");
  Widgets::RectOf(column)->SetEdges({0, 0}, {1, 0}, {0, 0}, {0, 0});
  auto* columnGroup = column->AddComponent<LayoutGroup>();
  columnGroup->fitContent = true;
  GameObject* grid = Widgets::MakeNode(column, "Grid");
  auto* gridGroup = grid->AddComponent<LayoutGroup>();
  gridGroup->direction = LayoutGroup::Direction::Grid;
  gridGroup->columns = 2;
  gridGroup->cellSize = {300, 200};
  gridGroup->fitContent = true;
  GameObject* below = Widgets::MakeNode(column, "Below");
  Widgets::RectOf(below)->sizeDelta = {0, 50};
  Input::SetWindowSize(1080, 1920);
  UIEventSystem::LayoutAll();
  // A grid without cells has no height, so the row after it starts at the top.
  EXPECT_FLOAT_EQ(Widgets::RectOf(below)->ScreenRect().y, 0);

  for (int i = 0; i < 3; ++i) Widgets::MakeNode(grid, "Cell" + std::to_string(i));
  // Called just once: a second pass would hide a column that places its rows by the grid's old
  // height.
  UIEventSystem::LayoutAll();
  EXPECT_FLOAT_EQ(Widgets::RectOf(grid)->ScreenRect().h, 400);
  // Three cells in two columns make two lines of 200, so the row starts at 400 and the column ends
  // at 450.
  EXPECT_FLOAT_EQ(Widgets::RectOf(below)->ScreenRect().y, 400);
  EXPECT_FLOAT_EQ(Widgets::RectOf(column)->ScreenRect().h, 450);
}

TEST_F(LayoutTest, LabelsOfATextSizeGroupShareTheSizeTheLongestFitsAt) {
  GameObject* list = Widgets::MakeNode(root, "Names");
  // Membership goes by the name of the label's object, at any row of the list.
  list->AddComponent<TextSizeGroup>()->memberName = "Name";
  // Each label gets its own row and the same box of 300 by 60 units. Without wrapping, the width
  // decides how large its text can be.
  auto fitted = [&](const char* row, const char* name, const char* text) {
    GameObject* o = Widgets::MakeNode(list, row);
    Label* label = Widgets::MakeLabel(o, name, text, 40);
    label->style.wrap = false;
    label->style.autoSize = true;
    label->style.autoSizeMin = 10;
    label->style.autoSizeMax = 40;
    Widgets::RectOf(label->gameObject())->SetEdges({0, 0}, {0, 0}, {0, 0}, {300, 60});
    return label;
  };
  Label* shortName = fitted("A", "Name", "Health");
  Label* longName = fitted("B", "Name", "Critical Cooling Amount");
  // Its object has another name, so this long text must not pull the group's size down.
  Label* other = fitted("C", "Effect", "A much longer effect text");
  UIEventSystem::LayoutAll();

  const RectTransform* rt = longName->rectTransform();
  const float longest = longName->FittedFontSize(rt->ScreenRect(), rt->ScreenScale().y);
  // If the long name fitted at the maximum of 40, equal sizes below would prove nothing.
  ASSERT_LT(longest, 40);
  EXPECT_EQ(shortName->sharedFontSize(), longest);
  EXPECT_EQ(longName->sharedFontSize(), longest);
  EXPECT_EQ(other->sharedFontSize(), std::nullopt);
  const RectTransform* shortRect = shortName->rectTransform();
  // The shared size is in reference units but FontSizeUsed is in pixels, hence the factor.
  EXPECT_EQ(
      shortName->LayoutFor(shortRect->ScreenRect(), shortRect->ScreenScale().y).FontSizeUsed(),
      longest * shortRect->ScreenScale().y);

  // A member that is hidden no longer counts, and keeps no shared size.
  longName->gameObject()->parent()->SetActive(false);
  UIEventSystem::LayoutAll();
  // Left alone in the group, "Health" fits at the full 40 again.
  EXPECT_EQ(shortName->sharedFontSize(), 40);
  EXPECT_EQ(longName->sharedFontSize(), std::nullopt);
}

// The smallest run of a layout and whether the set text lies in the box.
struct SetText {
  // 0 stands for no glyph seen yet.
  int smallest = 0;
  bool inside = false;
  float size = 0;
};

// Lays the label out for its current screen rectangle, so LayoutAll has to run first.
SetText SetIn(Label& label) {
  const RectTransform* rt = label.rectTransform();
  const TextLayout& layout = label.LayoutFor(rt->ScreenRect(), rt->ScreenScale().y);
  SetText set;
  for (const auto& glyph : layout.Glyphs()) {
    // The first glyph sets the value outright; taking the minimum with the initial 0 would keep it
    // at 0.
    set.smallest = set.smallest == 0 ? glyph.face->PixelSize()
                                     : std::min(set.smallest, glyph.face->PixelSize());
  }
  const RectF& b = layout.Bounds();
  const RectF& box = rt->ScreenRect();
  // The text's bounds are relative to the box's corner, so they are compared with its width and
  // height only. Half a pixel of overhang is allowed for rounding.
  set.inside =
      b.x >= -0.5f && b.y >= -0.5f && b.x + b.w <= box.w + 0.5f && b.y + b.h <= box.h + 0.5f;
  set.size = layout.FontSizeUsed();
  return set;
}

TEST_F(LayoutTest, LabelsShrinkToStayInTheirRectangleButNeverBelowTheFloor) {
  struct Case {
    const char* what;
    const char* text;
    bool wrap, autoSize;
    float width;  // of the rectangle, in reference units (the window is at half)
    float size;   // the text's size in pixels, or 0 where it only must fit
    bool inside;
  };
  // At half scale the 40 units of font size are 20 pixels, the size the short text keeps. The
  // auto-size minimum of 30 units would be 15 pixels, but fitting the box goes first. The last
  // text may stick out, because the floor wins over fitting.
  const Case cases[] = {
      {"a short text at its size", "12s", false, false, 400, 20, true},
      {"a long time shrinks to fit", "999d:23h:59m:59s", false, false, 200, 0, true},
      {"an auto-sized one shrinks below its own minimum", "Critical Cooling Amount", false, true,
       300, 0, true},
      {"a wrapping text wraps, then shrinks", "Running away efficiency is now mandatory", true,
       false, 240, 0, true},
      {"nothing goes below the floor", "A text far too long for its little box", false, false, 60,
       Label::kMinimumFontPixels, false},
  };
  for (const Case& c : cases) {
    Label* label = Widgets::MakeLabel(root, c.what, c.text, 40);
    label->style.wrap = c.wrap;
    label->style.autoSize = c.autoSize;
    label->style.autoSizeMin = 30;
    label->style.autoSizeMax = 40;
    Widgets::RectOf(label->gameObject())->Place({0, 0}, {0, 0}, {c.width, 80});
    UIEventSystem::LayoutAll();
    const SetText set = SetIn(*label);
    EXPECT_GE(set.smallest, Label::kMinimumFontPixels) << c.what;
    EXPECT_EQ(set.inside, c.inside) << c.what;
    if (c.size > 0) {
      EXPECT_EQ(set.size, c.size) << c.what;
    }
  }

  // Size tags and a small window never take a run below the floor.
  Input::SetWindowSize(270, 480);
  // At 270 pixels wide the scale is 0.25: 20 units would be 5 pixels and the 75% run 3.75, so the
  // floor decides the smallest run.
  Label* small = Widgets::MakeLabel(root, "Rate", "+.5816<size=75%>/s</size>", 20);
  Widgets::RectOf(small->gameObject())->Place({0, 0}, {0, 0}, {400, 80});
  UIEventSystem::LayoutAll();
  EXPECT_EQ(SetIn(*small).smallest, Label::kMinimumFontPixels);
}

TEST_F(LayoutTest, OfStackedModalPanelsOnlyTheTopOneIsDrawnOverOneDim) {
  // Over white, one such dim leaves 255 * (1 - 128 / 255) = 127; two on top of each other would
  // leave about 63. The grey values below therefore also show that just one is drawn.
  constexpr Color kDim{0, 0, 0, 128};
  Widgets::MakeImage(root, "Background", Sprites::Get("ui/white"), Colors::White);
  // Panels are centred on y 960, so their heights decide what a test point hits: 1600 covers y 160
  // to 1760, 800 covers 560 to 1360 and 400 covers 760 to 1160.
  auto modal = [&](GameObject* parent, const char* name, Color color, float height) {
    GameObject* o = Widgets::MakeNode(parent, name);
    o->AddComponent<InputBlocker>()->dim = kDim;
    Image* panel = Widgets::MakeImage(o, "Panel", Sprites::Get("ui/white"), color);
    Widgets::RectOf(panel->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {800, height});
    return o;
  };
  modal(root, "Settings", Color{255, 0, 0, 255}, 1600);
  modal(root, "SignIn", Color{0, 0, 255, 255}, 800);
  // A second root above holds a modal of its own at first.
  GameObject* upperRoot = Widgets::MakeRoot("Above")->gameObject();
  // Puts this root's content above that of the first root.
  upperRoot->GetComponent<UIRoot>()->sortOrder = 1;
  GameObject* consent = modal(upperRoot, "Consent", Color{0, 255, 0, 255}, 400);

  // Renders a new frame for each sample, so a SetActive just before it is already visible.
  auto pixelAt = [](float refX, float refY) {
    RenderSystem::RenderFrame();
    const auto pixels = RenderSystem::Target().ReadPixels();
    // Reference units are halved to pixels before the row is multiplied, at 4 bytes a pixel: (540,
    // 960) is pixel (270, 480), at byte (480 * 540 + 270) * 4.
    const std::size_t at =
        (static_cast<std::size_t>(refY * 0.5f) * 540 + static_cast<std::size_t>(refX * 0.5f)) * 4;
    return Color{pixels[at], pixels[at + 1], pixels[at + 2], 255};
  };
  // The upper root's modal is the top one: the others are not drawn at all.
  EXPECT_EQ(pixelAt(540, 960), (Color{0, 255, 0, 255}));
  EXPECT_EQ(pixelAt(540, 700), (Color{127, 127, 127, 255}));  // the lower panels' place
  EXPECT_EQ(pixelAt(540, 300), (Color{127, 127, 127, 255}));
  // Without it, the sign-in panel is, with the settings panel hidden behind it.
  consent->SetActive(false);
  EXPECT_EQ(pixelAt(540, 960), (Color{0, 0, 255, 255}));
  // This point lies outside the sign-in panel but inside the settings panel, so red here would
  // mean that the lower one is still drawn.
  EXPECT_EQ(pixelAt(540, 300), (Color{127, 127, 127, 255}));
  // Closing it shows the settings panel again.
  UI::Find("SignIn")->SetActive(false);
  EXPECT_EQ(pixelAt(540, 300), (Color{255, 0, 0, 255}));
}

}  // namespace
}  // namespace Platform
