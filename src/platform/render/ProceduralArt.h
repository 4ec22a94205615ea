#pragma once

#include <map>
#include <string>

#include "platform/render/Sprite.h"

namespace Platform {

class SpriteAtlas;

// Paints every sprite of the game into an atlas in one flat style (flat colours, soft
// rounded shapes, the Palette colours) and names them.
class ProceduralArt {
 public:
  struct Result {
    std::map<std::string, Sprite, std::less<>> named;
    std::map<int, Sprite> inlineGlyphs;
    Sprite placeholder;
  };
  static Result Paint(SpriteAtlas& atlas);
};

}  // namespace Platform
