/*
 * Reads tagged text into a flat list of styled spans, and escapes text so that its tags stay
 * visible. Parser walks the text once: plain stretches go to AppendText, and what stands between
 * brackets goes to Apply, which updates stacks of open colours, sizes and links and a bold count.
 * Current reads the tops of those stacks, so each new span carries its full style and needs no
 * look at its neighbours. A tag that is refused is kept as text, so malformed input still gives a
 * document.
 */
#include "platform/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace Platform {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The character is taken as unsigned because std::tolower is undefined for negative values,
  // which the bytes of UTF-8 text can be.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // The length check keeps a lone quote from counting as both ends of a pair. One pair is removed,
  // and spaces inside it stay.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    s = s.substr(1, s.size() - 2);
  }
  return s;
}

std::optional<float> ParseFloat(std::string_view s) {
  float value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The number must fill the whole text, so "12x" fails. from_chars also reads "inf" and "nan",
  // which the finite check turns away.
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<Color> NamedColor(std::string_view name) {
  static const std::pair<const char*, Color> kNames[] = {
      {"black", Color::RGB(0x000000)},  {"blue", Color::RGB(0x0000FF)},
      {"green", Color::RGB(0x00FF00)},  {"orange", Color::RGB(0xFF8000)},
      {"purple", Color::RGB(0xA020F0)}, {"red", Color::RGB(0xFF0000)},
      {"white", Color::RGB(0xFFFFFF)},  {"yellow", Color::RGB(0xFFFF00)},
  };
  std::string lower = Lower(name);
  for (const auto& [n, c] : kNames) {
    if (lower == n) return c;
  }
  return std::nullopt;
}

// What one size tag asks for. ParseSize sets one field and leaves the others neutral, which lets
// FontSize combine them without knowing the form: "75%" gives factor 0.75, "+4" gives delta 4 and
// "40px" gives absolute 40.
struct SizeEntry {
  float factor = 1;
  float absolute = 0;
  float delta = 0;
};

std::optional<SizeEntry> ParseSize(std::string_view value) {
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  // Sizes are clamped to what a label can sensibly show, whatever the text asks for.
  SizeEntry e;
  if (value.back() == '%') {
    auto v = ParseFloat(value.substr(0, value.size() - 1));
    if (!v || *v < 0) return std::nullopt;
    e.factor = std::min(*v, RichTextStyle::kMaxSizePercent) / 100.0f;
    return e;
  }
  if (value.front() == '+' || value.front() == '-') {
    // from_chars accepts a leading minus but no plus, so only the plus is cut off.
    auto v = ParseFloat(value.substr(value.front() == '+' ? 1 : 0));
    if (!v) return std::nullopt;
    e.delta = std::clamp(*v, -RichTextStyle::kMaxSize, RichTextStyle::kMaxSize);
    return e;
  }
  std::string_view number = value;
  if (number.size() > 2 && Lower(number.substr(number.size() - 2)) == "px") {
    number.remove_suffix(2);
  }
  auto v = ParseFloat(number);
  // Zero is refused because an `absolute` of 0 means unset; "0%" is accepted above and gives a
  // size of 0.
  if (!v || *v <= 0) return std::nullopt;
  e.absolute = std::min(*v, RichTextStyle::kMaxSize);
  return e;
}

// Builds the span list while the tags are read.
class Parser {
 public:
  explicit Parser(RichTextDocument& doc) : doc_(doc) {}

  // One pass: the next '>' is looked up once and kept until the text passes it, so
  // that a run of '<' without tags costs no more than its length.
  void Run(std::string_view text) {
    std::size_t i = 0;
    std::size_t close = 0;  // the first '>' after i, or npos
    bool closeKnown = false;
    while (i < text.size()) {
      if (text[i] != '<') {
        std::size_t next = text.find('<', i);
        if (next == std::string_view::npos) next = text.size();
        AppendText(text.substr(i, next - i));
        i = next;
        continue;
      }
      // In "x<y<b>" the '>' at 5 is found from the '<' at 1. The '<' at 3 comes sooner, so "<y"
      // becomes text, and the next round still uses 5 without searching again.
      if (!closeKnown || (close != std::string_view::npos && close <= i)) {
        close = text.find('>', i + 1);
        closeKnown = true;
      }
      if (close == std::string_view::npos) {  // no tag can follow: the rest is text
        AppendText(text.substr(i));
        break;
      }
      const std::size_t reopen = text.find('<', i + 1);
      if (reopen < close) {  // "<" before another "<": text up to it
        AppendText(text.substr(i, reopen - i));
        i = reopen;
        continue;
      }
      std::string_view tag = text.substr(i + 1, close - i - 1);
      // Inside noparse only the closing tag counts; other bracketed text is copied whole, brackets
      // included.
      if (noparse_) {
        if (Lower(Trim(tag)) == "/noparse") {
          noparse_ = false;
        } else {
          AppendText(text.substr(i, close - i + 1));
        }
        i = close + 1;
        continue;
      }
      // For an unknown tag only the "<" is emitted and reading goes on behind it. "<foo>" gives
      // "<" and then "foo>", which AppendText joins into one span.
      if (!Apply(tag)) {
        AppendText("<");
        ++i;
        continue;
      }
      i = close + 1;
    }
  }

 private:
  // The innermost tag wins outright and sizes do not multiply: at a base of 20, "+4" inside "50%"
  // gives 24, not 14.
  RichTextStyle Current() const {
    RichTextStyle s;
    if (!colors_.empty()) s.color = colors_.back();
    if (!sizes_.empty()) {
      s.sizeFactor = sizes_.back().factor;
      s.sizeAbsolute = sizes_.back().absolute;
      s.sizeDelta = sizes_.back().delta;
    }
    s.bold = bold_ > 0;
    s.link = links_.empty() ? -1 : links_.back();
    return s;
  }

  // Text joins the last span when the style is the same, so "a<b></b>c" gives a single span "ac".
  // A sprite in between, or a different link index, starts a new one.
  void AppendText(std::string_view text) {
    if (text.empty()) return;
    RichTextStyle style = Current();
    if (!doc_.spans.empty() && doc_.spans.back().kind == RichTextSpan::Kind::Text &&
        doc_.spans.back().style == style) {
      doc_.spans.back().text.append(text);
      return;
    }
    RichTextSpan span;
    span.text = std::string(text);
    span.style = style;
    doc_.spans.push_back(std::move(span));
  }

  // Applies one tag (the text between the brackets); false when it is not a tag we know.
  bool Apply(std::string_view tag) {
    // "< b >" is text, as in any markup: a tag name follows the bracket at once.
    if (tag.empty() || std::isspace(static_cast<unsigned char>(tag.front()))) return false;
    std::string_view body = Trim(tag);
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() && body[nameEnd] != '=' &&
           !std::isspace(static_cast<unsigned char>(body[nameEnd]))) {
      ++nameEnd;
    }
    std::string name = Lower(body.substr(0, nameEnd));
    std::string_view rest = body.substr(nameEnd);
    bool hasValue = !rest.empty() && rest.front() == '=';
    std::string_view value = hasValue ? rest.substr(1) : std::string_view{};

    if (name == "b" && rest.empty()) {
      ++bold_;
      return true;
    }
    if (name == "/b" && rest.empty()) {
      // A closing tag with nothing open is swallowed, and the count must not drop below 0, or the
      // next <b> would have no effect.
      if (bold_ > 0) --bold_;
      return true;
    }
    if (name == "color" && hasValue) {
      std::string_view v = Unquote(value);
      auto c = v.starts_with("#") ? Color::FromHex(v) : NamedColor(v);
      if (!c) return false;
      colors_.push_back(*c);
      return true;
    }
    if (name == "/color" && rest.empty()) {
      if (!colors_.empty()) colors_.pop_back();
      return true;
    }
    if (name == "size" && hasValue) {
      auto s = ParseSize(value);
      if (!s) return false;
      sizes_.push_back(*s);
      return true;
    }
    if (name == "/size" && rest.empty()) {
      if (!sizes_.empty()) sizes_.pop_back();
      return true;
    }
    if (name == "link" && hasValue) {
      std::string_view id = Unquote(value);
      // Each link tag adds its own entry, even for an id seen before, so two neighbouring links
      // with the same id stay separate spans.
      doc_.links.emplace_back(id);
      links_.push_back(static_cast<int>(doc_.links.size()) - 1);
      return true;
    }
    if (name == "/link" && rest.empty()) {
      if (!links_.empty()) links_.pop_back();
      return true;
    }
    if (name == "noparse" && rest.empty()) {
      noparse_ = true;
      return true;
    }
    if (name == "/noparse" && rest.empty()) return true;
    if (name == "sprite") return ApplySprite(rest);
    return false;
  }

  // <sprite=N>, <sprite=N tint>, <sprite=N tint=1>, <sprite index=N>.
  bool ApplySprite(std::string_view rest) {
    std::optional<int> index;
    bool tint = false;
    std::string_view attrs = rest;
    if (!attrs.empty() && attrs.front() == '=') {
      attrs.remove_prefix(1);
      std::size_t end = 0;
      while (end < attrs.size() && !std::isspace(static_cast<unsigned char>(attrs[end]))) ++end;
      index = ParseInt(Unquote(attrs.substr(0, end)));
      if (!index) return false;
      attrs.remove_prefix(end);
    }
    while (true) {
      attrs = Trim(attrs);
      if (attrs.empty()) break;
      std::size_t end = 0;
      while (end < attrs.size() && !std::isspace(static_cast<unsigned char>(attrs[end]))) ++end;
      std::string_view attr = attrs.substr(0, end);
      attrs.remove_prefix(end);
      std::size_t eq = attr.find('=');
      std::string key = Lower(attr.substr(0, eq));
      std::string_view v =
          eq == std::string_view::npos ? std::string_view{} : Unquote(attr.substr(eq + 1));
      if (key == "tint") {
        // A bare "tint", "1" or "true" turns it on; any other value turns it off without refusing
        // the tag.
        tint = eq == std::string_view::npos || v == "1" || Lower(v) == "true";
      } else if (key == "index" && eq != std::string_view::npos) {
        index = ParseInt(v);
        if (!index) return false;
      } else if (key != "name") {
        return false;
      }
    }
    if (!index || *index < 0) return false;
    RichTextSpan span;
    span.kind = RichTextSpan::Kind::Sprite;
    span.spriteIndex = *index;
    span.spriteTint = tint;
    span.style = Current();
    doc_.spans.push_back(std::move(span));
    return true;
  }

  RichTextDocument& doc_;
  std::vector<Color> colors_;
  std::vector<SizeEntry> sizes_;
  std::vector<int> links_;
  int bold_ = 0;
  bool noparse_ = false;
};

}  // namespace

// An absolute size ignores the label's own. Otherwise a base of 20 gives 15 with "75%", 24 with
// "+4", and 0 with "-30", where the sum is negative.
float RichTextStyle::FontSize(float baseSize) const {
  const float size = sizeAbsolute > 0 ? sizeAbsolute : baseSize * sizeFactor + sizeDelta;
  return size > 0 ? std::min(size, kMaxSize) : 0.0f;  // NaN too gives 0
}

// Tags still open at the end need no closing, as their state goes away with the parser.
RichTextDocument RichTextDocument::Parse(std::string_view text) {
  RichTextDocument doc;
  Parser(doc).Run(text);
  return doc;
}

std::string RichTextDocument::PlainText() const {
  std::string out;
  for (const auto& span : spans) {
    if (span.kind == RichTextSpan::Kind::Text) out += span.text;
  }
  return out;
}

std::string EscapeRichText(std::string_view text) {
  // A lone "<" inside noparse cannot start a tag, and the wrapper is closed right after it,
  // so nothing in the outside text can end the escape early.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      // "<b>" becomes "<noparse><</noparse>b>". The parser takes the inner "<" as text because
      // another "<" comes before the next '>', then closes noparse and reads "b>" as text, so
      // "<b>" is shown.
      out += "<noparse><</noparse>";
    } else {
      out += c;
    }
  }
  return out;
}

std::string PlainTextOf(std::string_view richText) {
  return RichTextDocument::Parse(richText).PlainText();
}

}  // namespace Platform
