#include "platform/render/Sprites.h"

#include <memory>

#include "platform/render/ProceduralArt.h"
#include "platform/render/SpriteAtlas.h"

namespace Platform {

namespace {

struct Store {
  std::unique_ptr<SpriteAtlas> atlas;
  ProceduralArt::Result art;
  Sprite fallBack;
};

Store& TheStore() {
  static Store store = [] {
    Store s;
    s.atlas = std::make_unique<SpriteAtlas>(2048, 2048);
    s.art = ProceduralArt::Paint(*s.atlas);
    s.atlas->MarkChanged();
    auto it = s.art.named.find("FallBack");
    if (it != s.art.named.end()) s.fallBack = it->second;
    return s;
  }();
  return store;
}

}  // namespace

const Sprite* Sprites::Find(std::string_view name) {
  Store& s = TheStore();
  auto it = s.art.named.find(name);
  return it == s.art.named.end() ? nullptr : &it->second;
}

const Sprite& Sprites::Get(std::string_view name) {
  const Sprite* sprite = Find(name);
  return sprite != nullptr ? *sprite : TheStore().fallBack;
}

const Sprite& Sprites::Inline(int index) {
  Store& s = TheStore();
  auto it = s.art.inlineGlyphs.find(index);
  return it == s.art.inlineGlyphs.end() ? s.art.placeholder : it->second;
}

std::vector<std::string> Sprites::Names() {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : TheStore().art.named) names.push_back(name);
  return names;
}

const SpriteAtlas& Sprites::Atlas() { return *TheStore().atlas; }

}  // namespace Platform
