#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace Platform {

class ArtPainter;
class SpriteAtlas;

// Paints every sprite of the game into an atlas in one flat style (flat colours, soft
// rounded shapes, the Palette colours) and names them. Laying the sprites out (their
// names and cells) and painting them are two steps, so that the pixels can be made
// only when needed, or taken from a copy painted earlier.
class ProceduralArt {
 public:
  struct Result {
    std::map<std::string, Sprite, std::less<>> named;
    std::map<int, Sprite> inlineGlyphs;
    Sprite placeholder;
  };
  // A cell and what paints it.
  struct Cell {
    Sprite sprite;
    std::function<void(ArtPainter&)> draw;
  };

  // Allocates every sprite's cell in the atlas, in a fixed order, without painting;
  // `cells` receives what paints them.
  static Result Lay(SpriteAtlas& atlas, std::vector<Cell>& cells);
  // Paints the cells (into a transparent atlas).
  static void PaintCells(SpriteAtlas& atlas, const std::vector<Cell>& cells);
  // Both.
  static Result Paint(SpriteAtlas& atlas);
};

}  // namespace Platform
