#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace Platform {

class SpriteAtlas;

// The game's sprites by name ("reactor/state3", "worker/left/0", "upgrade/Health", ...)
// and the inline glyphs of rich text by index, all in one atlas. They are laid out
// the first time any of them is asked for, and painted when their pixels are first
// needed (a run that draws nothing paints nothing). Painted pixels are kept in the
// cache folder (CacheFile "sprites.cache") for the next run of the same code.
class Sprites {
 public:
  // Inline glyph indices used in the game's texts.
  static constexpr int kGem = 0;
  static constexpr int kCash = 2;
  static constexpr int kRod = 3;
  static constexpr int kCredits = 5;
  static constexpr int kPendingElectricity = 14;
  static constexpr int kElectricity = 16;
  static constexpr int kHeat = 20;

  // The named sprite, or the "FallBack" sprite when there is none of that name.
  static const Sprite& Get(std::string_view name);
  // The named sprite, or nullptr.
  static const Sprite* Find(std::string_view name);
  // The inline glyph drawn for <sprite=index>; a neutral placeholder for unused indices.
  static const Sprite& Inline(int index);
  // Every registered name, sorted.
  static std::vector<std::string> Names();
  static const SpriteAtlas& Atlas();
};

}  // namespace Platform
