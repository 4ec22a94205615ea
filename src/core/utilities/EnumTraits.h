#pragma once

#include "core/enums/AbilityType.h"

// The values of an enumeration whose numbers run without gaps from `first` to `last`.
// Specialise it for each enumeration that the generic enum helpers serve.
template <class T>
struct EnumTraits;

template <>
struct EnumTraits<Core::AbilityType> {
  static constexpr int first = 0;
  static constexpr int last = Core::kAbilityTypeLast;
};
