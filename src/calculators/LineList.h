#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace Calculators {

// A name given as a template argument ("PersonnelCount").
template <std::size_t N>
struct LineName {
  char text[N]{};
  // NOLINTNEXTLINE(google-explicit-constructor): written as a plain string literal
  constexpr LineName(const char (&name)[N]) { std::copy_n(name, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// A fixed list of lines: entries that each name a `type` (an enumerator), a `name`
// and a calculator (`Line`), in the order of their enumeration.
template <class... Entries>
struct LineList {
  static constexpr std::size_t size = sizeof...(Entries);

  // Calls visit.template operator()<Entry>() for every entry, in order.
  template <class Visitor>
  static constexpr void ForEach(Visitor&& visit) {
    (visit.template operator()<Entries>(), ...);
  }

  // The array of make.template operator()<Entry>() for every entry, in order.
  template <class Maker>
  static constexpr auto Map(Maker&& make) {
    return std::array{make.template operator()<Entries>()...};
  }

  // True when the entries' types are first + 0, first + 1, ... in order.
  template <auto First>
  static constexpr bool InEnumerationOrder() {
    int next = static_cast<int>(First);
    return ((static_cast<int>(Entries::type) == next++) && ...);
  }
};

namespace LineListDetail {
template <auto Type, class List>
struct Find;
template <auto Type, class First, class... Rest>
struct Find<Type, LineList<First, Rest...>>
    : std::conditional_t<First::type == Type, std::type_identity<First>,
                         Find<Type, LineList<Rest...>>> {};
}  // namespace LineListDetail

// The entry of `List` for the enumerator `Type`, at compile time.
template <auto Type, class List>
using LineEntryOf = typename LineListDetail::Find<Type, List>::type;

}  // namespace Calculators
