#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

// Bounded memo from a finite number key to its finished text. It keeps two
// generations: new texts go into the current one; when that is full it becomes the
// previous one and the old previous one is dropped. A text found in the previous
// generation moves back into the current one, so texts in steady use stay. At most
// 2 × generationCapacity entries are held. A key keeps the text it was first given
// for as long as it is held; 0 and -0 are one key. Texts longer than kMaxText bytes
// are handed back but not remembered (number texts are far shorter).
//
// Each generation is a fixed table with open addressing on the key's bits, each
// entry's key and text in one half of a cache line: a lookup reads one or two lines
// and allocates nothing.
//
// Note() does the memo's bookkeeping of Find and Insert without a text: an entry it
// makes holds what makes the text (a Recipe) until a caller writes the text into it,
// so a text that is never read is never made. Keys noted this way are only ever
// noted, never passed to Find or Insert.
class TextMemo {
  struct Slot;

 public:
  static constexpr std::size_t kMaxText = 23;

  // What makes a text: a number and the caller's code for how it is written.
  struct Recipe {
    double number = 0;
    std::uint8_t style = 0;
    bool operator==(const Recipe&) const = default;
  };
  // A noted entry, valid until the memo is next used.
  class Entry {
   public:
    // The text, once written; else the recipe first noted for the key.
    bool written() const { return slot_->length != kPending; }
    std::string_view text() const {
      return written() ? std::string_view(slot_->text, slot_->length) : std::string_view();
    }
    Recipe recipe() const;
    // Writes the recipe's text (at most kMaxText bytes) into the entry; returns it as
    // stored.
    std::string_view Write(std::string_view text);

   private:
    friend class TextMemo;
    explicit Entry(Slot* slot) : slot_(slot) {}
    Slot* slot_;
  };

  explicit TextMemo(std::size_t generationCapacity);

  // The remembered text, if any; valid until the memo is next used.
  std::optional<std::string_view> Find(double key);
  // Remembers a text for a key that Find did not have; returns the text as stored
  // (valid as Find's).
  std::string_view Insert(double key, std::string_view text);
  // Find then, when the key is not held, Insert with `recipe` in place of a text. The
  // text that `recipe` makes must be at most kMaxText bytes long, as Insert would
  // have remembered it.
  Entry Note(double key, Recipe recipe);

  // Counts the times entries left the current generation (a rotation, Clear): while
  // it stays the same, a key found or noted since is in the current generation, and
  // looking it up again changes nothing.
  std::uint64_t Epoch() const { return epoch_; }

  std::size_t Size() const { return current_.count + previous_.count; }
  std::size_t Capacity() const { return 2 * generationCapacity_; }
  void Clear();

 private:
  static constexpr std::uint8_t kPending = 0xFF;  // Slot::length of a recipe
  struct alignas(32) Slot {
    std::uint64_t key;    // the key's bits, or kEmpty / kRemoved
    std::uint8_t length;  // of the text, or kPending: text holds a Recipe
    char text[kMaxText];
  };
  struct Generation {
    std::vector<Slot> slots;  // made when first needed
    std::size_t count = 0;
  };
  // Bit patterns of NaNs with payloads, which no finite key has.
  static constexpr std::uint64_t kEmpty = 0x7FF8'0000'0000'0001u;
  static constexpr std::uint64_t kRemoved = 0x7FF8'0000'0000'0002u;

  static std::uint64_t Bits(double key);
  std::size_t Home(std::uint64_t bits) const;
  // The slot holding `bits`, or null.
  Slot* Locate(Generation& generation, std::uint64_t bits) const;
  Slot& Put(std::uint64_t bits, std::string_view text);
  void RotateIfFull();
  static void Empty(Generation& generation);

  std::size_t generationCapacity_;
  std::size_t mask_;  // table size - 1 (a power of two at least twice the capacity)
  Generation current_;
  Generation previous_;
  std::string tooLong_;  // the last text too long to remember
  std::uint64_t epoch_ = 0;
};

}  // namespace Core
