#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {

// An 8-bit RGBA colour with straight (not premultiplied) alpha.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static constexpr Color RGB(std::uint32_t rgb) {
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb), 255};
  }
  static constexpr Color RGBA(std::uint32_t rgba) {
    return Color{static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
  }

  // "#RGB", "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
  static std::optional<Color> FromHex(std::string_view text);

  // The same colour with its alpha multiplied by `factor` (clamped to 0..1).
  Color Faded(float factor) const;
  // Component-wise product, as a tint applied to a colour.
  Color Modulated(Color tint) const;
  // Linear blend from this colour (t = 0) to `other` (t = 1), alpha included.
  Color Lerp(Color other, float t) const;

  friend bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

// The small palette every screen and sprite is drawn from.
namespace Palette {
inline constexpr Color Background = Color::RGB(0x1B2530);
inline constexpr Color Panel = Color::RGB(0x263443);
inline constexpr Color PanelLight = Color::RGB(0x33465A);
inline constexpr Color Outline = Color::RGB(0x4A6178);
inline constexpr Color Slate = Color::RGB(0x5C7288);
inline constexpr Color Teal = Color::RGB(0x2EC4B6);
inline constexpr Color Cyan = Color::RGB(0x62E3F2);
inline constexpr Color DeepTeal = Color::RGB(0x167D88);
inline constexpr Color Amber = Color::RGB(0xFFB547);
inline constexpr Color Orange = Color::RGB(0xFF7A33);
inline constexpr Color Red = Color::RGB(0xE8453C);
inline constexpr Color DarkRed = Color::RGB(0x8E1F1B);
inline constexpr Color Green = Color::RGB(0x4CD07D);
inline constexpr Color DarkGreen = Color::RGB(0x23804A);
inline constexpr Color Gold = Color::RGB(0xF7C948);
inline constexpr Color DarkGold = Color::RGB(0xB8860B);
inline constexpr Color Violet = Color::RGB(0x9B6BFF);
inline constexpr Color DarkViolet = Color::RGB(0x5B3BB8);
inline constexpr Color Pink = Color::RGB(0xFF5A6E);
inline constexpr Color Text = Color::RGB(0xF4F7FA);
inline constexpr Color TextDim = Color::RGB(0xA9B8C8);
}  // namespace Palette

}  // namespace Platform
