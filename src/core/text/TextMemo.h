#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

namespace Assets::QuorvaneStudioBoilerPlate::Scripts::GenericFunctions {

// Bounded memo from a finite number key to its finished text. It keeps two
// generations: new texts go into the current one; when that is full it becomes the
// previous one and the old previous one is dropped. A text found in the previous
// generation moves back into the current one, so texts in steady use stay. At most
// 2 × generationCapacity entries are held. A key keeps the text it was first given
// for as long as it is held.
class TextMemo {
 public:
  explicit TextMemo(std::size_t generationCapacity, std::size_t initialCapacity = 1000);

  // The remembered text, or null.
  const std::string* Find(double key);
  // Remembers a text for a key that Find did not have; returns the stored text.
  const std::string& Insert(double key, std::string text);

  std::size_t Size() const { return current_.size() + previous_.size(); }
  std::size_t Capacity() const { return 2 * generationCapacity_; }
  void Clear();

 private:
  using Map = std::unordered_map<double, std::string>;

  void RotateIfFull();

  std::size_t generationCapacity_;
  std::size_t initialCapacity_;
  Map current_;
  Map previous_;
};

}  // namespace Assets::QuorvaneStudioBoilerPlate::Scripts::GenericFunctions
