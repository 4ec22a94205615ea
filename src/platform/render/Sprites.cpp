/*
 * Answers sprite lookups from one store that is built on first use. Building it only lays the
 * sprites out in the atlas and hands the atlas a callback. When that callback runs, the pixels are
 * read from the cache file if its key matches, and are otherwise painted and written back. Lookups
 * return pointers and references into the static store, so nothing is copied.
 */
#include "platform/render/Sprites.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gnu/libc-version.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <span>

#include "platform/render/FontLibrary.h"
#include "platform/render/ProceduralArt.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/storage/CacheFile.h"

namespace Platform {

namespace {

constexpr const char* kCacheName = "sprites.cache";

struct Store {
  std::unique_ptr<SpriteAtlas> atlas;
  ProceduralArt::Result art;
  Sprite fallBack;
};

// What the painted pixels depend on besides the painting code: the atlas, the fonts
// of the letters on some icons and the libraries that draw them.
CacheFile::Key PixelsKey(const SpriteAtlas& atlas, std::size_t cells) {
  CacheFile::KeyBuilder key;
  key.Add("sprites").Add(CacheFile::CodeVersion());
  key.Add(static_cast<std::uint64_t>(atlas.Width()))
      .Add(static_cast<std::uint64_t>(atlas.UsedHeight()))
      .Add(cells);
  for (const char* font : {FontLibrary::kRegularPath, FontLibrary::kBoldPath}) {
    struct stat info {};
    const bool found = ::stat(font, &info) == 0;
    // A font whose stat fails adds zeros for size and time, so the key changes once a real file is
    // there.
    key.Add(font).Add(found ? static_cast<std::uint64_t>(info.st_size) : 0);
    // Seconds and nanoseconds form one number (5 s and 7 ns give 5000000007), so two writes within
    // the same second can still be told apart.
    key.Add(found ? static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000000u +
                        static_cast<std::uint64_t>(info.st_mtim.tv_nsec)
                  : 0);
  }
  FontLibrary::Instance();  // the font renderer answers its versions once started
  SDL_version sdl{};
  SDL_GetVersion(&sdl);
  const SDL_version* ttf = TTF_Linked_Version();
  int ftMajor = 0, ftMinor = 0, ftPatch = 0;
  TTF_GetFreeTypeVersion(&ftMajor, &ftMinor, &ftPatch);
  // Version 2.28.5 would become 22805; the parts can't run into each other while minor and patch
  // stay below 100.
  key.Add(static_cast<std::uint64_t>(sdl.major * 10000 + sdl.minor * 100 + sdl.patch));
  key.Add(static_cast<std::uint64_t>(ttf->major * 10000 + ttf->minor * 100 + ttf->patch));
  key.Add(static_cast<std::uint64_t>(ftMajor * 10000 + ftMinor * 100 + ftPatch));
  key.Add(gnu_get_libc_version());
  return key.Finish();
}

// Fills the atlas's pixels: the copy kept in the cache when it was made for this
// code and these fonts, else painted now (and kept for the next run).
void MakePixels(SpriteAtlas& atlas, const std::vector<ProceduralArt::Cell>& cells) {
  SDL_Surface* surface = atlas.Surface();
  // The cached block is the used rows from the top of the surface, each a full pitch long, so the
  // size expected on reading follows from the layout.
  const std::size_t rows = static_cast<std::size_t>(atlas.UsedHeight());
  const std::span<std::uint8_t> used(static_cast<std::uint8_t*>(surface->pixels),
                                     rows * static_cast<std::size_t>(surface->pitch));
  const CacheFile::Key key = PixelsKey(atlas, cells.size());
  if (CacheFile::ReadInto(kCacheName, key, used)) return;
  std::memset(used.data(), 0, used.size());  // whatever a damaged copy left
  ProceduralArt::PaintCells(atlas, cells);
  CacheFile::Write(kCacheName, key, used);
}

Store& TheStore() {
  static Store store = [] {
    Store s;
    s.atlas = std::make_unique<SpriteAtlas>(2048, 2048);
    // The callback outlives this lambda, so it shares ownership of the cells. Lay must fill them
    // before the callback can run, because painting works from the same list.
    auto cells = std::make_shared<std::vector<ProceduralArt::Cell>>();
    s.art = ProceduralArt::Lay(*s.atlas, *cells);
    s.atlas->SetPixelSource([cells](SpriteAtlas& atlas) { MakePixels(atlas, *cells); });
    auto it = s.art.named.find("FallBack");
    // Without a "FallBack" entry the member stays a default Sprite, and that is what Get returns
    // for unknown names.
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
