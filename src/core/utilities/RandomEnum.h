#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/utilities/EnumTraits.h"
#include "platform/engine/Random.h"

// A uniformly random value of an enumeration, drawn from the engine's global random
// source, never its first value and never one of `exclusions`.
template <class T>
class RandomEnum {
 public:
  static T Get(std::span<const T> exclusions = {}) {
    std::vector<T> values;
    // Ascending order of numbers, without the first value.
    for (int v = EnumTraits<T>::first + 1; v <= EnumTraits<T>::last; ++v) {
      const T value = static_cast<T>(v);
      if (std::find(exclusions.begin(), exclusions.end(), value) == exclusions.end()) {
        values.push_back(value);
      }
    }
    if (values.empty()) {
      throw std::invalid_argument("RandomEnum::Get: every value is excluded");
    }
    return values[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(values.size())))];
  }
  static T Get(std::initializer_list<T> exclusions) {
    return Get(std::span<const T>(exclusions.begin(), exclusions.size()));
  }
};
