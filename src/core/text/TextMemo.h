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
class TextMemo {
 public:
  static constexpr std::size_t kMaxText = 23;

  explicit TextMemo(std::size_t generationCapacity);

  // The remembered text, if any; valid until the memo is next used.
  std::optional<std::string_view> Find(double key);
  // Remembers a text for a key that Find did not have; returns the text as stored
  // (valid as Find's).
  std::string_view Insert(double key, std::string_view text);

  std::size_t Size() const { return current_.count + previous_.count; }
  std::size_t Capacity() const { return 2 * generationCapacity_; }
  void Clear();

 private:
  struct alignas(32) Slot {
    std::uint64_t key;  // the key's bits, or kEmpty / kRemoved
    std::uint8_t length;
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
  std::string_view Put(std::uint64_t bits, std::string_view text);
  void RotateIfFull();
  static void Empty(Generation& generation);

  std::size_t generationCapacity_;
  std::size_t mask_;  // table size - 1 (a power of two at least twice the capacity)
  Generation current_;
  Generation previous_;
  std::string tooLong_;  // the last text too long to remember
};

}  // namespace Core
