/*
 * Keeps number texts in two hash tables, the current and the previous generation. Lookups try the
 * current table first and move a hit in the previous one forward; storing into a full current
 * table first swaps the two and empties the older. Find and Insert work with finished texts, while
 * Note stores a recipe that Entry::Write later replaces with its text. Views and entries point
 * into the tables, so later calls can invalidate them.
 */
#include "core/text/TextMemo.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace Core {

// A capacity of 1024 gives 2048 slots and the mask 2047. A table is thus at most half full, so
// every probe meets an empty slot and ends.
TextMemo::TextMemo(std::size_t generationCapacity)
    : generationCapacity_(generationCapacity < 1 ? 1 : generationCapacity),
      mask_(std::bit_ceil(2 * generationCapacity_) - 1) {}

std::uint64_t TextMemo::Bits(double key) {
  if (key == 0) key = 0;  // -0 is 0
  return std::bit_cast<std::uint64_t>(key);
}

std::size_t TextMemo::Home(std::uint64_t bits) const {
  // A 64-bit finaliser: keys close in value land far apart.
  bits ^= bits >> 33;
  bits *= 0xFF51AFD7ED558CCDu;
  bits ^= bits >> 33;
  return static_cast<std::size_t>(bits) & mask_;
}

// Removed slots are stepped over, not treated as the end, because keys stored after them in the
// same probe run must stay reachable. The count check also covers a table not yet allocated.
TextMemo::Slot* TextMemo::Locate(Generation& g, std::uint64_t bits) const {
  if (g.count == 0) return nullptr;
  for (std::size_t i = Home(bits);; i = (i + 1) & mask_) {
    Slot& slot = g.slots[i];
    if (slot.key == bits) return &slot;
    if (slot.key == kEmpty) return nullptr;
  }
}

std::optional<std::string_view> TextMemo::Find(double key) {
  const std::uint64_t bits = Bits(key);
  if (const Slot* slot = Locate(current_, bits)) return std::string_view(slot->text, slot->length);
  Slot* old = Locate(previous_, bits);
  if (old == nullptr) return std::nullopt;
  // Copied out first: a rotation empties the table that holds this slot and makes it current, so
  // Put could write over the text.
  char text[kMaxText];
  const std::size_t length = old->length;
  std::memcpy(text, old->text, length);
  old->key = kRemoved;
  --previous_.count;
  RotateIfFull();
  const Slot& slot = Put(bits, std::string_view(text, length));
  return std::string_view(slot.text, slot.length);
}

TextMemo::Entry TextMemo::Note(double key, Recipe recipe) {
  const std::uint64_t bits = Bits(key);
  const std::size_t home = Home(bits);
  // Find's lookup in the current generation (which holds no removed slots), keeping
  // the free slot where Insert would put the key.
  std::size_t free = current_.slots.size();
  if (current_.count != 0) {
    for (std::size_t i = home;; i = (i + 1) & mask_) {
      Slot& slot = current_.slots[i];
      if (slot.key == bits) return Entry(&slot);
      if (slot.key == kEmpty) {
        free = i;
        break;
      }
    }
  }
  Slot moved;  // an entry of the previous generation, moved back
  Slot* old = Locate(previous_, bits);
  if (old != nullptr) {
    moved = *old;
    old->key = kRemoved;
    --previous_.count;
  }
  if (current_.count >= generationCapacity_) {
    RotateIfFull();
    // The free slot was found in the table just swapped out, so Put has to search again.
    free = current_.slots.size();
  }
  Slot* slot = nullptr;
  if (free < current_.slots.size()) {
    slot = &current_.slots[free];
    slot->key = bits;
    ++current_.count;
  } else {
    slot = &Put(bits, {});
  }
  if (old != nullptr) {
    slot->length = moved.length;
    // Copies all the bytes, since a moved entry may still be pending and then its length is a
    // marker, not a size.
    std::memcpy(slot->text, moved.text, kMaxText);
  } else {
    slot->length = kPending;
    std::memcpy(slot->text, &recipe.number, sizeof recipe.number);
    slot->text[sizeof recipe.number] = static_cast<char>(recipe.style);
  }
  return Entry(slot);
}

TextMemo::Recipe TextMemo::Entry::recipe() const {
  Recipe recipe;
  if (written()) return recipe;
  std::memcpy(&recipe.number, slot_->text, sizeof recipe.number);
  recipe.style = static_cast<std::uint8_t>(slot_->text[sizeof recipe.number]);
  return recipe;
}

// A text that is too long is returned unstored, and the entry stays pending.
std::string_view TextMemo::Entry::Write(std::string_view text) {
  if (text.size() > kMaxText) return text;
  slot_->length = static_cast<std::uint8_t>(text.size());
  if (!text.empty()) std::memcpy(slot_->text, text.data(), text.size());
  return std::string_view(slot_->text, slot_->length);
}

std::string_view TextMemo::Insert(double key, std::string_view text) {
  if (text.size() > kMaxText) {
    tooLong_.assign(text);
    return tooLong_;
  }
  const std::uint64_t bits = Bits(key);
  RotateIfFull();
  const Slot* slot = Locate(current_, bits);
  // A key already held keeps its first text.
  if (slot == nullptr) slot = &Put(bits, text);
  return std::string_view(slot->text, slot->length);
}

// The caller must have made room and checked that the key is absent from the current generation.
TextMemo::Slot& TextMemo::Put(std::uint64_t bits, std::string_view text) {
  if (current_.slots.empty()) {
    current_.slots.resize(mask_ + 1);
    Empty(current_);
  }
  // The current generation holds no removed slots: entries only ever leave the
  // previous one.
  std::size_t i = Home(bits);
  while (current_.slots[i].key != kEmpty) i = (i + 1) & mask_;
  Slot& slot = current_.slots[i];
  slot.key = bits;
  slot.length = static_cast<std::uint8_t>(text.size());
  // An empty view (a noted entry's placeholder) may have no data to copy from.
  if (!text.empty()) std::memcpy(slot.text, text.data(), text.size());
  ++current_.count;
  return slot;
}

// With a capacity of 1024, the 1025th key causes the swap. Both tables keep their storage for
// reuse.
void TextMemo::RotateIfFull() {
  if (current_.count < generationCapacity_) return;
  std::swap(previous_, current_);
  Empty(current_);
  ++epoch_;
}

void TextMemo::Empty(Generation& g) {
  for (Slot& slot : g.slots) slot.key = kEmpty;
  g.count = 0;
}

void TextMemo::Clear() {
  Empty(current_);
  Empty(previous_);
  ++epoch_;
}

}  // namespace Core
