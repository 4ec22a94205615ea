#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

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

// Textures a canvas made for what it draws, kept while they are drawn: an entry that
// was not drawn during the frame that just ended is dropped when the next one begins,
// unless it rests: it was drawn in one of the last `restFrames` frames, or it is
// settled, drawn in `settledFrames` frames or more (a screen shown a while). Resting
// entries are what a screen that comes back finds again (the landing page behind the
// panel at the end of a round, the round after that panel); they hold at most
// `keptBytes`, and beyond that the ones drawn in the fewest frames go first (then the
// least recently drawn), so that texts shown for a moment do not push out a screen
// shown for minutes. Should one frame make more than the budget, the entries it has
// not drawn yet are dropped at once, and if that is not enough (a canvas that is never
// cleared has one endless frame), all of them. The cache owns its textures.
template <class Key, class Hash>
class TextureCache {
 public:
  explicit TextureCache(std::size_t budgetBytes, std::size_t keptBytes = 0, unsigned restFrames = 0,
                        unsigned settledFrames = 0)
      : budget_(budgetBytes),
        kept_(keptBytes),
        restFrames_(restFrames),
        settledFrames_(settledFrames) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry for `key`, marked as drawn in this frame; nullptr when there is none.
  const CachedTexture* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    if (it->second.lastFrame != frame_) ++it->second.framesDrawn;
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
    it->second = Entry{value, frame_, bytes, 1};
    bytes_ += bytes;
    return it->second.value;
  }

  // Starts a frame: drops what the frame that ended did not draw, but for the
  // resting entries the kept bytes hold.
  void NextFrame() {
    std::vector<typename Map::iterator> resting;
    std::size_t restingBytes = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
      Entry& entry = it->second;
      if (entry.lastFrame >= frame_) {
        ++it;
      } else if (frame_ - entry.lastFrame < restFrames_ ||
                 (settledFrames_ > 0 && entry.framesDrawn >= settledFrames_)) {
        resting.push_back(it);
        restingBytes += entry.bytes;
        ++it;
      } else {
        Release(entry);
        it = entries_.erase(it);
      }
    }
    if (restingBytes > kept_) {
      std::sort(resting.begin(), resting.end(), [](const auto& a, const auto& b) {
        if (a->second.framesDrawn != b->second.framesDrawn) {
          return a->second.framesDrawn < b->second.framesDrawn;
        }
        return a->second.lastFrame < b->second.lastFrame;
      });
      // Down to three quarters, so that a full cache does not sort at every frame.
      for (auto it : resting) {
        if (restingBytes <= kept_ / 4 * 3) break;
        restingBytes -= it->second.bytes;
        Release(it->second);
        entries_.erase(it);
      }
    }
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
    unsigned framesDrawn = 0;  // frames that drew it
  };
  using Map = std::unordered_map<Key, Entry, Hash>;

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

  Map entries_;
  std::size_t budget_;
  std::size_t kept_;
  unsigned restFrames_;
  unsigned settledFrames_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace Platform
