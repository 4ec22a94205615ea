/*
 * Checks how rich text is turned into styled spans and how those are laid out in a box. The first
 * tests parse markup and look at the plain text, the spans and the links that come out, including
 * text from outside that must not act as markup. The others build a layout from markup, a style
 * and a box width and height, then read back its lines, bounds, glyphs, sprites and link
 * rectangles. Most measurements are compared with each other or with the box, not with fixed glyph
 * widths.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/FontLibrary.h"
#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"

namespace Platform {
namespace {

struct PlainCase {
  const char* rich;
  const char* plain;
};

// A sprite adds nothing to the plain text. Five hex digits make no colour, so that opening tag is
// shown, while its closing tag is still known and hidden. In "1 <<b>2</b>" the first bracket stays
// as text and the second one opens the tag.
TEST(RichTextTest, TagsAreHiddenAndUnknownOrBrokenTagsShowAsWritten) {
  const PlainCase cases[] = {
      {"2<size=75%>m</size>:1<size=75%>s</size>", "2m:1s"},
      {"<sprite=2> 1.5K", " 1.5K"},
      {"<color=yellow>Legendary</color>", "Legendary"},
      {"<color=#B23333><sprite=1 tint></color> 5", " 5"},
      {"<b>bold</b> <link=url><color=blue>Ads</color></link>.", "bold Ads."},
      {"a < b > c", "a < b > c"},
      {"<i>x</i>", "<i>x</i>"},
      {"<color=#12345>x</color>", "<color=#12345>x"},
      {"<size=abc>x", "<size=abc>x"},
      {"<sprite=x>", "<sprite=x>"},
      {"1 <<b>2</b>", "1 <2"},
      {"unclosed <b", "unclosed <b"},
      {"</color>stray", "stray"},
      {"<noparse><b></noparse>", "<b>"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainTextOf(c.rich), c.plain) << c.rich;
}

TEST(RichTextTest, SpansCarryColourSizeBoldLinkAndSprites) {
  // The two literals join into one string, with the closing link tag split between them. It gives
  // seven spans: one for each of the letters a to e, then two sprites.
  auto doc = RichTextDocument::Parse(
      "a<color=#FF000080>b<size=75%>c</size></color><b>d</b><link=\"id1\">e</"
      "link><sprite=16><sprite=1 tint>");
  ASSERT_EQ(doc.spans.size(), 7u);
  EXPECT_EQ(doc.spans[0].text, "a");
  EXPECT_FALSE(doc.spans[0].style.color.has_value());
  // The last two hex digits are the alpha: 0x80 is 128.
  EXPECT_EQ(doc.spans[1].style.color, (Color{255, 0, 0, 128}));
  EXPECT_EQ(doc.spans[2].text, "c");
  // A percentage applies to the label's own size, given here as 40: 75% of it is 30.
  EXPECT_EQ(doc.spans[2].style.FontSize(40), 30);
  EXPECT_EQ(doc.spans[2].style.color, (Color{255, 0, 0, 128}));
  EXPECT_TRUE(doc.spans[3].style.bold);
  EXPECT_FALSE(doc.spans[3].style.color.has_value());
  // A span holds the index of its link in doc.links, not the id itself.
  EXPECT_EQ(doc.spans[4].style.link, 0);
  ASSERT_EQ(doc.links.size(), 1u);
  EXPECT_EQ(doc.links[0], "id1");
  EXPECT_EQ(doc.spans[5].kind, RichTextSpan::Kind::Sprite);
  EXPECT_EQ(doc.spans[5].spriteIndex, 16);
  EXPECT_FALSE(doc.spans[5].spriteTint);
  EXPECT_EQ(doc.spans[6].spriteIndex, 1);
  EXPECT_TRUE(doc.spans[6].spriteTint);
}

TEST(RichTextTest, SizeTagsAreClampedAndRunsOfBracketsStayText) {
  struct SizeCase {
    const char* tag;
    float size;  // of a run in a 40-unit label
  };
  // Plain sizes are held between 0 and 512, and percentages to at most ten times the label's size,
  // so 100000% of 40 gives 400. Infinity, NaN and 1e39, which is too large for a float, are
  // refused and leave the size at 40.
  const SizeCase cases[] = {{"<size=1e30>", 512}, {"<size=100000%>", 400}, {"<size=+1e9>", 512},
                            {"<size=-1e9>", 0},   {"<size=inf>", 40},      {"<size=nan%>", 40},
                            {"<size=1e39%>", 40}, {"<size=50>", 50},       {"<size=150%>", 60}};
  for (const SizeCase& c : cases) {
    const auto doc = RichTextDocument::Parse(std::string(c.tag) + "x");
    ASSERT_FALSE(doc.spans.empty()) << c.tag;
    // A refused tag stays in the document as text, so the last span is the one that surely holds
    // the "x".
    EXPECT_EQ(doc.spans.back().style.FontSize(40), c.size) << c.tag;
  }
  // A long run of '<' with a '>' far behind is read in one pass and shown as written.
  const std::string brackets = std::string(100000, '<') + "b>x";
  // Only the last bracket belongs to the bold tag "<b>", which is hidden, so 99999 of them are
  // left.
  EXPECT_EQ(PlainTextOf(brackets), std::string(99999, '<') + "x");
  EXPECT_EQ(PlainTextOf(std::string(100000, '<')), std::string(100000, '<'));
}

TEST(RichTextTest, EscapedOutsideTextShowsEveryCharacterAndNeverChangesTheStyle) {
  // Some of these would end a noparse section early, and "a<" ends in a bracket that could run
  // into the tag after it. Each must come out letter for letter.
  const char* outside[] = {
      "<color=red>Hacker</color>",
      "</noparse><b>bold?",
      "<sprite=0><link=x>y</link>",
      "a<",
      "<<noparse>>",
      "plain name",
  };
  for (const char* text : outside) {
    // The escaped text sits inside the label's own bold tag, so a leak in either direction shows:
    // outside tags that take effect, or a closing tag that is swallowed.
    std::string label = "<b>" + EscapeRichText(text) + "</b> tail";
    auto doc = RichTextDocument::Parse(label);
    EXPECT_EQ(doc.PlainText(), std::string(text) + " tail") << text;
    EXPECT_TRUE(doc.links.empty()) << text;
    for (const auto& span : doc.spans) {
      EXPECT_EQ(span.kind, RichTextSpan::Kind::Text) << text;
      EXPECT_FALSE(span.style.color.has_value()) << text;
    }
    // The label's own closing tag still applies after the outside text.
    EXPECT_FALSE(doc.spans.back().style.bold) << text;
  }
}

TEST(TextLayoutTest, WrapsAtSpacesAndAlignsEachLine) {
  TextStyle style;
  style.fontSize = 20;
  auto one = TextLayout::Build("word word word word", style, 10000, 100);
  EXPECT_EQ(one.LineCount(), 1);
  float full = one.Bounds().w;

  // Six tenths of the full width has room for two of the four words and the space between them but
  // not for three, hence two lines.
  auto wrapped = TextLayout::Build("word word word word", style, full * 0.6f, 100);
  EXPECT_EQ(wrapped.LineCount(), 2);
  EXPECT_LE(wrapped.Bounds().w, full * 0.6f);

  style.horizontal = HorizontalAlignment::Right;
  style.vertical = VerticalAlignment::Bottom;
  auto right = TextLayout::Build("word", style, 300, 200);
  EXPECT_NEAR(right.Bounds().Right(), 300, 1);
  EXPECT_NEAR(right.Bounds().Bottom(), 200, 1);
  style.horizontal = HorizontalAlignment::Center;
  style.vertical = VerticalAlignment::Middle;
  auto centred = TextLayout::Build("word", style, 300, 200);
  EXPECT_NEAR(centred.Bounds().CenterX(), 150, 1);
  EXPECT_NEAR(centred.Bounds().CenterY(), 100, 1);

  // A word longer than the box is broken between characters; a newline always breaks.
  style.horizontal = HorizontalAlignment::Left;
  EXPECT_GT(TextLayout::Build("abcdefghijklmnop", style, 40, 100).LineCount(), 2);
  // An empty line counts, and so does the one after the final newline: "a", nothing, "b", nothing.
  EXPECT_EQ(TextLayout::Build("a\n\nb\n", style, 1000, 100).LineCount(), 4);
}

TEST(TextLayoutTest, InlineSpritesSitInTheLineAndSizeTagsShrinkGlyphs) {
  TextStyle style;
  style.fontSize = 40;
  auto layout = TextLayout::Build("<sprite=2> 5<size=50%>s</size>", style, 1000, 100);
  ASSERT_EQ(layout.Sprites().size(), 1u);
  const auto& s = layout.Sprites()[0];
  EXPECT_EQ(s.index, 2);
  EXPECT_GT(s.rect.h, 25);
  EXPECT_LT(s.rect.h, 50);
  // The space takes up room but makes no glyph, so only "5" and "s" are counted.
  ASSERT_EQ(layout.Glyphs().size(), 2u);
  EXPECT_GT(layout.Glyphs()[0].x, s.rect.Right());
  EXPECT_EQ(layout.Glyphs()[0].face->PixelSize(), 40);
  EXPECT_EQ(layout.Glyphs()[1].face->PixelSize(), 20);
}

TEST(TextLayoutTest, FindsTheLinkUnderAPointOnEveryLineItSpans) {
  TextStyle style;
  style.fontSize = 20;
  auto layout =
      TextLayout::Build("Read the <link=policy>ads provider policies</link> now.", style, 160, 200);
  ASSERT_GE(layout.LineCount(), 2);
  ASSERT_EQ(layout.Links().size(), 1u);
  const auto& rects = layout.Links()[0].rects;
  // The narrow box wraps the link, which stays one link with a rectangle for each piece. A click
  // on any piece must find the same id.
  ASSERT_GE(rects.size(), 2u);
  for (const auto& r : rects) EXPECT_EQ(layout.FindLinkAt(r.CenterX(), r.CenterY()), "policy");
  // The first word is outside the link, and so is empty space below the text.
  const auto& first = layout.Glyphs().front();
  // The height is taken from the link's own first rectangle, so only the horizontal position puts
  // this point outside.
  EXPECT_EQ(layout.FindLinkAt(first.x + 2, rects[0].CenterY()), std::nullopt);
  EXPECT_EQ(layout.FindLinkAt(5, layout.Bounds().Bottom() + 20), std::nullopt);
}

TEST(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
  TextStyle style;
  style.autoSize = true;
  style.autoSizeMin = 10;
  style.autoSizeMax = 80;
  // Without wrapping the line can't get narrower by breaking, so the size has to shrink until it
  // fits.
  style.wrap = false;
  auto layout = TextLayout::Build("A fairly long line of text", style, 200, 100);
  EXPECT_LT(layout.FontSizeUsed(), 80);
  EXPECT_GE(layout.FontSizeUsed(), 10);
  EXPECT_LE(layout.Bounds().w, 200.5f);
  // With both limits one above the chosen size that size is forced, and the line must then be too
  // wide. This shows that no larger whole step would have fitted.
  style.autoSizeMax = layout.FontSizeUsed() + 1;
  style.autoSizeMin = layout.FontSizeUsed() + 1;
  EXPECT_GT(TextLayout::Build("A fairly long line of text", style, 200, 100).Bounds().w, 200);
}

}  // namespace
}  // namespace Platform
