/*
 * Walks two values of one type in step and lets gtest report where they differ. ExpectSame picks
 * its branch at compile time from the type: leaves are compared directly, while pointers, vectors,
 * maps and records call it again on their parts with a longer path in `where`. Leaves use EXPECT,
 * so the walk goes on after a difference; a mismatch of size or presence uses ASSERT, which leaves
 * just that call, and the caller continues with its next part.
 */
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/DateTime.h"

namespace TestSupport {

// Compares two values of a record type member by member, numbers bit for bit
// (so -0.0 and 0.0 differ), and reports the path of each difference.
template <class T>
void ExpectSame(const T& a, const T& b, const std::string& where);

namespace Detail {
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
// Covers shared_ptr and optional alike, since both convert to bool and dereference with *.
template <class T>
struct IsPointer : std::false_type {};
template <class E>
struct IsPointer<std::shared_ptr<E>> : std::true_type {};
template <class E>
struct IsPointer<std::optional<E>> : std::true_type {};
}  // namespace Detail

template <class T>
void ExpectSame(const T& a, const T& b, const std::string& where) {
  if constexpr (std::is_same_v<T, float>) {
    // Comparing bits also lets two NaNs of the same pattern pass, which == would reject.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(b))
        << where << ": " << a << " vs " << b;
  } else if constexpr (std::is_same_v<T, double>) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
        << where << ": " << a << " vs " << b;
  } else if constexpr (std::is_enum_v<T>) {
    EXPECT_EQ(static_cast<long long>(a), static_cast<long long>(b)) << where;
  } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
    EXPECT_EQ(a.Ticks, b.Ticks) << where;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    EXPECT_EQ(a, b) << where;
  } else if constexpr (Detail::IsPointer<T>::value) {
    ASSERT_EQ(static_cast<bool>(a), static_cast<bool>(b)) << where << ": one side is empty";
    if (a) ExpectSame(*a, *b, where);
  } else if constexpr (Detail::IsVector<T>::value) {
    ASSERT_EQ(a.size(), b.size()) << where;
    for (std::size_t i = 0; i < a.size(); ++i) {
      ExpectSame(a[i], b[i], where + "[" + std::to_string(i) + "]");
    }
  } else if constexpr (Detail::IsMap<T>::value) {
    ASSERT_EQ(a.size(), b.size()) << where;
    // Both maps iterate in key order and have equal sizes here, so stepping together pairs the
    // entries and ib cannot run past its end.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      ExpectSame(ia->first, ib->first, where + " key");
      // std::to_string limits this branch to maps with numeric keys.
      ExpectSame(ia->second, ib->second, where + "[" + std::to_string(ia->first) + "]");
    }
  } else {
    // A record: pair each member of a with the member at the same offset in b.
    T::VisitFields(a, [&](const char* name, const auto& field) {
      using Field = std::remove_cvref_t<decltype(field)>;
      // Works only for fields stored inside the record itself; a temporary passed by VisitFields
      // would give a meaningless offset.
      const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&a);
      const auto& other =
          *reinterpret_cast<const Field*>(reinterpret_cast<const char*>(&b) + offset);
      ExpectSame(field, other, where + "." + name);
    });
  }
}

}  // namespace TestSupport
