#pragma once

#include <unordered_set>

namespace Core {

// A hash set meant to be stored: empty, or a copy of a collection.
template <class T>
class SerializableHashSet : public std::unordered_set<T> {
 public:
  SerializableHashSet() = default;
  template <class Collection>
  explicit SerializableHashSet(const Collection& items)
      : std::unordered_set<T>(items.begin(), items.end()) {}
};

}  // namespace Core
