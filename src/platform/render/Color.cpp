/*
 * Converts hex text to colours and does colour arithmetic on copies, leaving both operands as they
 * were. Parsing gives a full colour or nothing, while fading and blending clamp their factor and
 * share one rounding helper.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Rounds to nearest, then clamps, so 127.5 becomes 128 and 260 becomes 255 instead of wrapping to
// 4.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  int digits[8] = {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    digits[i] = HexDigit(text[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  if (text.size() == 3) {
    // Multiplying by 17 doubles the digit: A is 10, and 10 × 17 = 170, which is 0xAA.
    return Color{static_cast<std::uint8_t>(digits[0] * 17),
                 static_cast<std::uint8_t>(digits[1] * 17),
                 static_cast<std::uint8_t>(digits[2] * 17), 255};
  }
  auto byte = [&](int i) { return static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]); };
  return Color{byte(0), byte(2), byte(4), text.size() == 8 ? byte(6) : std::uint8_t{255}};
}

Color Color::Faded(float factor) const {
  return Color{r, g, b, ToByte(static_cast<float>(a) * std::clamp(factor, 0.0f, 1.0f))};
}

Color Color::Modulated(Color tint) const {
  auto mul = [](std::uint8_t x, std::uint8_t y) {
    // The 127 makes the division round to nearest and keeps 255 neutral: (200 × 255 + 127) / 255 =
    // 200.
    return static_cast<std::uint8_t>((static_cast<int>(x) * static_cast<int>(y) + 127) / 255);
  };
  return Color{mul(r, tint.r), mul(g, tint.g), mul(b, tint.b), mul(a, tint.a)};
}

Color Color::Lerp(Color other, float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return ToByte(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
  };
  return Color{mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
}

}  // namespace Platform
