#include "core/text/TextMemo.h"

#include <utility>

namespace Assets::QuorvaneStudioBoilerPlate::Scripts::GenericFunctions {

TextMemo::TextMemo(std::size_t generationCapacity, std::size_t initialCapacity)
    : generationCapacity_(generationCapacity < 1 ? 1 : generationCapacity),
      initialCapacity_(initialCapacity) {
  current_.reserve(initialCapacity_);
}

const std::string* TextMemo::Find(double key) {
  if (auto it = current_.find(key); it != current_.end()) return &it->second;
  auto old = previous_.find(key);
  if (old == previous_.end()) return nullptr;
  auto node = previous_.extract(old);
  RotateIfFull();
  return &current_.insert(std::move(node)).position->second;
}

const std::string& TextMemo::Insert(double key, std::string text) {
  RotateIfFull();
  return current_.try_emplace(key, std::move(text)).first->second;
}

void TextMemo::RotateIfFull() {
  if (current_.size() < generationCapacity_) return;
  previous_ = std::move(current_);
  current_ = Map();
  current_.reserve(initialCapacity_);
}

void TextMemo::Clear() {
  current_.clear();
  previous_.clear();
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::Scripts::GenericFunctions
