#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace Platform {

// A texture made once from other pixels (a sprite stretched and tinted, a block of text)
// and where it goes relative to the point it is drawn at. When a large part of it is
// opaque, `interior` holds that part (drawn without blending, which is a plain copy)
// and `opaque` where it lies in the texture; when a large part is clear (`hollow`),
// `opaque` is where that part lies and it is not drawn. The rest is drawn blended.
struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  SDL_Texture* interior = nullptr;
  SDL_Rect opaque{0, 0, 0, 0};
  bool hollow = false;
  // An offscreen canvas's own copy of the pixels, in its surface's format, which it
  // draws itself; `copied` when they are drawn without blending (all opaque).
  SDL_Surface* pixels = nullptr;
  bool copied = false;
};

// Textures a canvas made for what it draws, kept for as long as they are drawn: an
// entry that was not drawn during the frame that just ended is dropped when the next
// one begins. Should one frame make more than the budget, the entries it has not
// drawn yet are dropped at once, and if that is not enough (a canvas that is never
// cleared has one endless frame), all of them. The cache owns its textures.
template <class Key, class Hash>
class TextureCache {
 public:
  explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry for `key`, marked as drawn in this frame; nullptr when there is none.
  const CachedTexture* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastFrame = frame_;
    return &it->second.value;
  }

  const CachedTexture& Insert(Key key, CachedTexture value) {
    std::size_t bytes = static_cast<std::size_t>(value.w) * static_cast<std::size_t>(value.h) * 4;
    if (value.interior != nullptr) {
      bytes +=
          static_cast<std::size_t>(value.opaque.w) * static_cast<std::size_t>(value.opaque.h) * 4;
    }
    if (value.pixels != nullptr) {
      bytes +=
          static_cast<std::size_t>(value.pixels->pitch) * static_cast<std::size_t>(value.pixels->h);
    }
    if (bytes_ + bytes > budget_) DropNotDrawnIn(frame_);
    if (bytes_ + bytes > budget_) DropNotDrawnIn(frame_ + 1);
    auto [it, added] = entries_.try_emplace(std::move(key));
    if (!added) Release(it->second);
    it->second = Entry{value, frame_, bytes};
    bytes_ += bytes;
    return it->second.value;
  }

  // Starts a frame: drops what the frame that ended did not draw.
  void NextFrame() {
    DropNotDrawnIn(frame_);
    ++frame_;
  }

  void Clear() {
    for (auto& [key, entry] : entries_) Release(entry);
    entries_.clear();
    bytes_ = 0;
  }

  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    CachedTexture value;
    std::uint64_t lastFrame = 0;
    std::size_t bytes = 0;
  };

  void Release(Entry& entry) {
    if (entry.value.texture != nullptr) SDL_DestroyTexture(entry.value.texture);
    if (entry.value.interior != nullptr) SDL_DestroyTexture(entry.value.interior);
    if (entry.value.pixels != nullptr) SDL_FreeSurface(entry.value.pixels);
    entry.value.texture = nullptr;
    entry.value.interior = nullptr;
    entry.value.pixels = nullptr;
    bytes_ -= entry.bytes;
    entry.bytes = 0;
  }

  void DropNotDrawnIn(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.lastFrame < frame) {
        Release(it->second);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::unordered_map<Key, Entry, Hash> entries_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace Platform
