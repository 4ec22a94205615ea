#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/KnownRecordTypes.h"
#include "platform/DateTime.h"

namespace Core {

// A text that cannot be read as the requested type, or a value that cannot be
// written (NaN or an infinity). The message names the member, e.g.
// "SaveFileModel.Research.ResearchLineItemProgress[1].ResearchType: expected a
// whole number, found a text".
class JsonSerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace JsonDetail {

// Written text keeps members in declaration order; read text is looked up by
// member name, in logarithmic time however many members an object has.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

inline constexpr const char* kTypeMember = "$type";
inline constexpr const char* kValuesMember = "$values";

// Where in the text a value sits, for error messages; built only on failure.
struct Path {
  const Path* parent = nullptr;
  std::string_view name;      // member name, or the root's type name
  std::ptrdiff_t index = -1;  // list position
  bool isKey = false;         // name is a map key
  // On the root of a writing that replaces values it cannot write (see
  // SerializeReplacingNonFinite): what was replaced, one text each.
  std::vector<std::string>* replaced = nullptr;
};

std::string PathText(const Path* path);
// The root's list of replaced values, or null when such values are refused.
std::vector<std::string>* ReplacedOf(const Path* path);
std::string NonFiniteText(double value);
[[noreturn]] void Fail(const Path* path, const std::string& what);
std::string KindName(const ReadJson& value);

// True for the names of KnownRecordTypes and of lists and maps of them.
bool IsKnownTypeName(std::string_view name);
// Checks the "$type" member of an object against the type the reader expects.
void CheckType(const ReadJson& object, const std::string& expected, const Path* path);

// Adds a member at the end of a written object. Member names of one object are
// distinct by construction (fields, map keys), so no look-up is needed.
inline void Append(Json& object, std::string name, Json value) {
  object.get_ref<Json::object_t&>().emplace_back(std::move(name), std::move(value));
}

Json WriteFloat(float value, const Path* path);
Json WriteDouble(double value, const Path* path);
std::string MapKeyText(double key, const Path* path);
double ParseMapKey(const std::string& text, const Path* path);
float ReadFloat(const ReadJson& value, const Path* path);
double ReadDouble(const ReadJson& value, const Path* path);
std::int64_t ReadInteger(const ReadJson& value, std::int64_t min, std::int64_t max,
                         const Path* path);
Platform::DateTime ReadDateTime(const ReadJson& value, const Path* path);
ReadJson Parse(std::string_view text);
std::string Dump(const Json& value);

template <class T, class List>
struct Contains;
template <class T, class... Types>
struct Contains<T, TypeList<Types...>> : std::bool_constant<(std::is_same_v<T, Types> || ...)> {};

template <class T>
concept Record = requires {
  { T::kTypeName } -> std::convertible_to<const char*>;
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
template <class T>
struct IsDoubleMap : std::false_type {};
template <class V, class C, class A>
struct IsDoubleMap<std::map<double, V, C, A>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

template <class T>
std::string TypeNameOf() {
  if constexpr (IsSharedPtr<T>::value) {
    return TypeNameOf<typename T::element_type>();
  } else if constexpr (IsVector<T>::value) {
    return "List<" + TypeNameOf<typename T::value_type>() + ">";
  } else if constexpr (IsDoubleMap<T>::value) {
    return "Map<Double," + TypeNameOf<typename T::mapped_type>() + ">";
  } else if constexpr (Record<T>) {
    return T::kTypeName;
  } else {
    static_assert(kUnsupported<T>, "only records, lists and maps have type names");
  }
}

// The root's name in error messages: the record's class name, or "List"/"Map".
template <class T>
std::string RootName() {
  const std::string full = TypeNameOf<T>();
  const auto generic = full.find('<');
  const std::string outer = full.substr(0, generic);
  return outer.substr(outer.rfind('.') == std::string::npos ? 0 : outer.rfind('.') + 1);
}

// The value a record's constructor gives its member `name` (0 where that is not
// finite either).
template <class T, class Field>
Field ConstructorValue(std::string_view name) {
  const T fresh{};
  Field value{};
  T::VisitFields(fresh, [&](const char* member, const auto& field) {
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Field>) {
      if (member == name) value = field;
    }
  });
  return std::isfinite(value) ? value : Field{};
}

template <class T>
Json Write(const T& value, const Path* path) {
  if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return WriteFloat(value, path);
  } else if constexpr (std::is_same_v<T, double>) {
    return WriteDouble(value, path);
  } else if constexpr (std::is_enum_v<T>) {
    // Enumerations are stored as their numbers.
    return Json(static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(std::is_signed_v<T>, "stored whole numbers are signed");
    return Json(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
    return Json(value.ToIsoString());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
    return value ? Write(*value, path) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::object();
    Append(out, kTypeMember, TypeNameOf<T>());
    Json values = Json::array();
    values.get_ref<Json::array_t&>().reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      const Path element{path, {}, static_cast<std::ptrdiff_t>(i)};
      values.push_back(Write(value[i], &element));
    }
    Append(out, kValuesMember, std::move(values));
    return out;
  } else if constexpr (IsDoubleMap<T>::value) {
    Json out = Json::object();
    Append(out, kTypeMember, TypeNameOf<T>());
    for (const auto& [key, entry] : value) {
      if (std::vector<std::string>* replaced = std::isfinite(key) ? nullptr : ReplacedOf(path)) {
        replaced->push_back(PathText(path) + ": the entry with the key " + NonFiniteText(key) +
                            " is left out");
        continue;
      }
      std::string keyText = MapKeyText(key, path);
      const Path member{path, keyText, -1, true};
      Json written = Write(entry, &member);
      Append(out, std::move(keyText), std::move(written));
    }
    return out;
  } else if constexpr (Record<T>) {
    static_assert(Contains<T, KnownRecordTypes>::value,
                  "add the record type to KnownRecordTypes (core/json/KnownRecordTypes.h)");
    Json out = Json::object();
    Append(out, kTypeMember, T::kTypeName);
    T::VisitFields(value, [&](const char* name, const auto& field) {
      const Path member{path, name};
      using Field = std::decay_t<decltype(field)>;
      if constexpr (std::is_floating_point_v<Field>) {
        if (std::vector<std::string>* replaced =
                std::isfinite(field) ? nullptr : ReplacedOf(path)) {
          const Field fallback = ConstructorValue<T, Field>(name);
          Json written = Write(fallback, &member);
          replaced->push_back(PathText(&member) + ": " + NonFiniteText(field) + ", written as " +
                              Dump(written));
          Append(out, name, std::move(written));
          return;
        }
      }
      Append(out, name, Write(field, &member));
    });
    return out;
  } else {
    static_assert(kUnsupported<T>, "no JSON form for this type");
  }
}

// Reads into a freshly constructed value. Members the text lacks keep the value
// the constructor gave; members it has are replaced by newly read values.
template <class T>
void Read(const ReadJson& json, T& out, const Path* path) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) Fail(path, "expected true or false, found " + KindName(json));
    out = json.get<bool>();
  } else if constexpr (std::is_same_v<T, float>) {
    out = ReadFloat(json, path);
  } else if constexpr (std::is_same_v<T, double>) {
    out = ReadDouble(json, path);
  } else if constexpr (std::is_enum_v<T>) {
    // Any number of the underlying type is kept, also one outside the enumeration.
    using U = std::underlying_type_t<T>;
    out = static_cast<T>(static_cast<U>(
        ReadInteger(json, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), path)));
  } else if constexpr (std::is_integral_v<T>) {
    out = static_cast<T>(
        ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), path));
  } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
    out = ReadDateTime(json, path);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) Fail(path, "expected a text, found " + KindName(json));
    out = json.get<std::string>();
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      out.reset();
    } else {
      typename T::value_type value{};
      Read(json, value, path);
      out = std::move(value);
    }
  } else if constexpr (IsSharedPtr<T>::value) {
    // null leaves the member as the constructor made it: still empty where a new
    // record has none (Consent), else the constructor's record.
    if (json.is_null()) return;
    auto fresh = std::make_shared<typename T::element_type>();
    Read(json, *fresh, path);
    out = std::move(fresh);
  } else if constexpr (IsVector<T>::value) {
    if (json.is_null()) return;
    if (!json.is_object()) Fail(path, "expected a list object, found " + KindName(json));
    CheckType(json, TypeNameOf<T>(), path);
    const auto values = json.find(kValuesMember);
    if (values == json.end()) Fail(path, "the list has no \"$values\"");
    if (!values->is_array()) Fail(path, "\"$values\" must be an array, found " + KindName(*values));
    T fresh;
    fresh.reserve(values->size());
    for (std::size_t i = 0; i < values->size(); ++i) {
      const ReadJson& element = (*values)[i];
      // A null element of a list of records is dropped rather than kept as a hole.
      using Element = typename T::value_type;
      if constexpr (IsSharedPtr<Element>::value || Record<Element>) {
        if (element.is_null()) continue;
      }
      const Path at{path, {}, static_cast<std::ptrdiff_t>(i)};
      Element value{};
      Read(element, value, &at);
      fresh.push_back(std::move(value));
    }
    out = std::move(fresh);
  } else if constexpr (IsDoubleMap<T>::value) {
    if (json.is_null()) return;
    if (!json.is_object()) Fail(path, "expected a map object, found " + KindName(json));
    CheckType(json, TypeNameOf<T>(), path);
    T fresh;
    for (const auto& [keyText, entry] : json.items()) {
      if (keyText == kTypeMember) continue;
      const double key = ParseMapKey(keyText, path);
      using Value = typename T::mapped_type;
      if constexpr (IsSharedPtr<Value>::value || Record<Value>) {
        if (entry.is_null()) continue;
      }
      const Path member{path, keyText, -1, true};
      Value value{};
      Read(entry, value, &member);
      fresh[key] = std::move(value);
    }
    out = std::move(fresh);
  } else if constexpr (Record<T>) {
    static_assert(Contains<T, KnownRecordTypes>::value,
                  "add the record type to KnownRecordTypes (core/json/KnownRecordTypes.h)");
    if (json.is_null()) return;
    if (!json.is_object()) Fail(path, "expected an object, found " + KindName(json));
    CheckType(json, T::kTypeName, path);
    T::VisitFields(out, [&](const char* name, auto& field) {
      const auto member = json.find(name);
      if (member == json.end()) return;  // unknown members are ignored, missing ones kept
      const Path at{path, name};
      Read(*member, field, &at);
    });
    if constexpr (requires { out.OnDeserialized(); }) out.OnDeserialized();
  } else {
    static_assert(kUnsupported<T>, "no JSON form for this type");
  }
}

}  // namespace JsonDetail

// The game's one JSON form of its records, used for the save file's entry, the
// cloud copy, the deleted-save backup and the stored error log:
// - every object starts with "$type", the record's full type name; a list is
//   {"$type": "List<...>", "$values": [...]}, a map {"$type": "Map<Double,...>",
//   "<key>": ...} with each key as the shortest text that reads back exactly;
// - members follow in declaration order; numbers are plain JSON numbers that read
//   back bit for bit (a float as its shortest float text), enumerations their
//   numbers, flags booleans, date-times ISO 8601 text in UTC;
// - NaN and infinities are refused on writing (JsonSerializationError), or
//   replaced (SerializeReplacingNonFinite);
// - reading makes each record with its constructor and replaces the members the
//   text has, so a constructor's default list entry is never doubled; members the
//   text lacks keep the constructor's value and unknown members are ignored;
// - "$type" may only name one of KnownRecordTypes (or a list or map of them) and
//   must match the type the reader expects; a missing "$type" means the expected
//   type. Any other "$type", invalid JSON or a value of the wrong JSON kind makes
//   Deserialize throw JsonSerializationError, as does a text beyond
//   Platform::kSaveJsonLimits (size, nesting, members per object) or one with a
//   member name twice in an object;
// - whatever is read can be written and reads back the same: numbers too large
//   for their member and date-times outside years 1 to 9999 are refused;
// - null: an optional text becomes empty; a record, list or map member keeps the
//   constructor's value (so Consent stays empty, Research stays a new record); a
//   null element or entry of a list or map of records is dropped; null for a number, flag, text
//   or date-time is an error.
class JsonSerializationFunctions {
 public:
  template <class T>
  static std::string Serialize(const T& item) {
    const std::string root = JsonDetail::RootName<T>();
    const JsonDetail::Path path{nullptr, root};
    return JsonDetail::Dump(JsonDetail::Write(item, &path));
  }

  // Serialize for a record that must be written whatever it holds: a NaN or infinite
  // member of a record is written as the value the record's constructor gives it,
  // and an entry of a map whose key is NaN or infinite is left out. Each is
  // described in `replaced`, naming the member ("SaveFileModel.Credits: infinity,
  // written as 0").
  template <class T>
  static std::string SerializeReplacingNonFinite(const T& item,
                                                 std::vector<std::string>& replaced) {
    const std::string root = JsonDetail::RootName<T>();
    const JsonDetail::Path path{nullptr, root, -1, false, &replaced};
    return JsonDetail::Dump(JsonDetail::Write(item, &path));
  }

  // Throws JsonSerializationError. The text is held to Platform::kSaveJsonLimits.
  template <class T>
  static T Deserialize(std::string_view item) {
    return DeserializeParsed<T>(JsonDetail::Parse(item));
  }

  // The same from JSON that its reader has already parsed and bounded.
  template <class T>
  static T DeserializeParsed(const nlohmann::json& json) {
    const std::string root = JsonDetail::RootName<T>();
    const JsonDetail::Path path{nullptr, root};
    T result{};
    JsonDetail::Read(json, result, &path);
    return result;
  }

  // The bytes as UTF-8 text; invalid sequences become U+FFFD.
  static std::string BytesToString(std::span<const std::uint8_t> byteArray);
};

}  // namespace Core
