/*
 * Holds the parts of the JSON form that do not depend on a record's type: numbers, map keys,
 * dates, type names, error paths, and the parse and dump steps. The Write and Read templates in
 * the header walk a record and call these functions for each value, passing a Path that links back
 * to the root. Every refusal goes through Fail, which turns that chain into the message of a
 * JsonSerializationError; Parse converts the parser's own error to the same type. The writers and
 * readers are pairs, so a change to one side must keep the other able to restore the same value.
 */
#include "core/json/JsonSerializationFunctions.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "platform/JsonInput.h"

namespace Core {
namespace JsonDetail {
namespace {

// Whole numbers up to 2^53 are written as JSON integers ("100", not "100.0").
constexpr double kLargestExactWhole = 9007199254740992.0;
// Doubles below this in magnitude round to a finite float; FLT_MAX + half its ulp.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

template <class... Types>
bool IsRecordName(std::string_view name, TypeList<Types...>) {
  return ((name == Types::kTypeName) || ...);
}

// Both prefixes in use end in '<' or ',', so the closing '>' is never part of the prefix and the
// length cannot go below zero. "List<>" gives 6 - 5 - 1 = 0, an empty inner name.
bool StripGeneric(std::string_view name, std::string_view prefix, std::string_view& inner) {
  if (!name.starts_with(prefix) || !name.ends_with('>')) return false;
  inner = name.substr(prefix.size(), name.size() - prefix.size() - 1);
  return true;
}

// Cuts at 120 bytes so that a huge text from the input cannot swell the error message.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 120;
  std::string shown(text.substr(0, kLongest));
  if (text.size() > kLongest) shown += "...";
  return "\"" + shown + "\"";
}

// JSON has no form for these values, and the library would dump them as null, which ReadDouble
// refuses.
void RefuseNonFinite(double value, const Path* path) {
  if (std::isnan(value)) Fail(path, "NaN cannot be written");
  if (std::isinf(value)) Fail(path, "an infinite number cannot be written");
}

// Negative zero does not count as whole, because an integer 0 would lose its sign. NaN fails the
// first comparison, as it equals nothing.
bool IsWhole(double value) {
  return std::trunc(value) == value && std::fabs(value) <= kLargestExactWhole &&
         !(value == 0 && std::signbit(value));
}

// The float nearest to a double that is known to round to a finite float.
float NarrowToFloat(double value) {
  // A double just above FLT_MAX can still round to it, but casting one outside float's range is
  // undefined, so it is clamped first.
  if (std::fabs(value) > FLT_MAX) return value > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(value);
}

}  // namespace

// Recurses to the root first, so the text reads from the outside in: a root "List" with index 1
// gives "List[1]".
std::string PathText(const Path* path) {
  if (!path) return "value";
  std::string text = path->parent ? PathText(path->parent) : std::string();
  if (path->index >= 0) {
    text.append("[").append(std::to_string(path->index)).append("]");
  } else if (path->isKey) {
    text.append("[\"").append(path->name).append("\"]");
  } else {
    if (!text.empty()) text += ".";
    text += path->name;
  }
  return text;
}

// Only the root carries the list, because the paths built for nested values leave it null.
std::vector<std::string>* ReplacedOf(const Path* path) {
  while (path && path->parent) path = path->parent;
  return path ? path->replaced : nullptr;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "infinity" : "minus infinity";
}

// Never returns, so code after a failed check can rely on the check having passed.
void Fail(const Path* path, const std::string& what) {
  throw JsonSerializationError(PathText(path) + ": " + what);
}

std::string KindName(const ReadJson& value) {
  switch (value.type()) {
    case ReadJson::value_t::null:
      return "null";
    case ReadJson::value_t::boolean:
      return "true or false";
    case ReadJson::value_t::number_integer:
    case ReadJson::value_t::number_unsigned:
      return "a whole number";
    case ReadJson::value_t::number_float:
      return "a number";
    case ReadJson::value_t::string:
      return "a text";
    case ReadJson::value_t::array:
      return "an array";
    case ReadJson::value_t::object:
      return "an object";
    default:
      return "another kind of value";
  }
}

// Peels one wrapper per call: "List<Map<Double,X>>" becomes "Map<Double,X>", then X, which must be
// a record name.
bool IsKnownTypeName(std::string_view name) {
  if (IsRecordName(name, KnownRecordTypes{})) return true;
  std::string_view inner;
  if (StripGeneric(name, "List<", inner)) return IsKnownTypeName(inner);
  if (StripGeneric(name, "Map<Double,", inner)) return IsKnownTypeName(inner);
  return false;
}

void CheckType(const ReadJson& object, const std::string& expected, const Path* path) {
  const auto member = object.find(kTypeMember);
  if (member == object.end()) return;
  if (!member->is_string()) Fail(path, "\"$type\" must be a text, found " + KindName(*member));
  const std::string& name = member->get_ref<const std::string&>();
  if (name == expected) return;
  // Both cases are refused; the test only chooses between the messages for a foreign name and for
  // a known type in the wrong place.
  if (!IsKnownTypeName(name)) {
    Fail(path, "unknown type " + Quoted(name) + " (not one of the game's record types)");
  }
  Fail(path, "type " + Quoted(name) + " where " + Quoted(expected) + " is expected");
}

Json WriteDouble(double value, const Path* path) {
  RefuseNonFinite(value, path);
  if (IsWhole(value)) return Json(static_cast<std::int64_t>(value));
  return Json(value);
}

Json WriteFloat(float value, const Path* path) {
  const double wide = value;
  RefuseNonFinite(wide, path);
  if (IsWhole(wide)) return Json(static_cast<std::int64_t>(wide));
  // The shortest float text, held as the double it reads as, so that 0.1f is
  // written "0.1" rather than "0.10000000149011612". For the rare float whose
  // shortest text does not come back through a double, the exact widened value
  // is written instead.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = 0;
  const auto read = std::from_chars(buffer, written.ptr, shortest);
  // The magnitude is tested before NarrowToFloat, which requires a double that rounds to a finite
  // float.
  if (written.ec == std::errc() && read.ec == std::errc() && std::fabs(shortest) < kFloatOverflow &&
      NarrowToFloat(shortest) == value) {
    return Json(shortest);
  }
  return Json(wide);
}

std::string MapKeyText(double key, const Path* path) {
  if (!std::isfinite(key)) Fail(path, "a map key that is NaN or infinite cannot be written");
  char buffer[32];
  // The shortest text of a double takes at most 24 characters, so the buffer always suffices. A
  // key of 1.0 becomes "1".
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, key);
  return std::string(buffer, written.ptr);
}

double ParseMapKey(const std::string& text, const Path* path) {
  double key = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, key);
  // The whole text must be used up, so "1x" is refused. from_chars also accepts "inf" and "nan",
  // hence the finite check.
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(key)) {
    Fail(path, "the key " + Quoted(text) + " is not a number");
  }
  return key;
}

double ReadDouble(const ReadJson& value, const Path* path) {
  if (!value.is_number()) Fail(path, "expected a number, found " + KindName(value));
  const double number = value.get<double>();
  // Only finite numbers are read, as only those can be written again.
  if (!std::isfinite(number)) Fail(path, "the number is too large");
  return number;
}

float ReadFloat(const ReadJson& value, const Path* path) {
  const double wide = ReadDouble(value, path);
  // The limit lies half a step above FLT_MAX, so a value that rounds down to FLT_MAX is accepted
  // while 3.5e38 is refused.
  if (!(std::fabs(wide) < kFloatOverflow)) Fail(path, "the number is too large for this member");
  return NarrowToFloat(wide);
}

std::int64_t ReadInteger(const ReadJson& value, std::int64_t min, std::int64_t max,
                         const Path* path) {
  std::int64_t result = 0;
  // This branch must come first, since is_number_integer is also true for unsigned values, and one
  // above the int64 range would wrap. With an int32 maximum, 3000000000 is refused here.
  if (value.is_number_unsigned()) {
    const std::uint64_t unsignedValue = value.get<std::uint64_t>();
    if (unsignedValue > static_cast<std::uint64_t>(max)) Fail(path, "the number is out of range");
    result = static_cast<std::int64_t>(unsignedValue);
  } else if (value.is_number_integer()) {
    result = value.get<std::int64_t>();
  } else if (value.is_number_float()) {
    const double wide = value.get<double>();
    if (std::trunc(wide) != wide) Fail(path, "expected a whole number, found " + value.dump());
    // A float such as 5.0 is accepted as 5. The upper bound is exclusive because 2^63 itself does
    // not fit, and an infinity, which passes the trunc test, is stopped here before the cast.
    if (!(wide >= -0x1p63 && wide < 0x1p63)) Fail(path, "the number is out of range");
    result = static_cast<std::int64_t>(wide);
  } else {
    Fail(path, "expected a whole number, found " + KindName(value));
  }
  if (result < min || result > max) Fail(path, "the number is out of range");
  return result;
}

Platform::DateTime ReadDateTime(const ReadJson& value, const Path* path) {
  Platform::DateTime result;
  // The kind is tested first because get_ref throws on a value that is not a string.
  if (!value.is_string() ||
      !Platform::DateTime::TryParseIso(value.get_ref<const std::string&>(), result)) {
    Fail(path,
         "expected a date-time text like \"2026-01-31T12:00:00.0000000Z\", found " +
             (value.is_string() ? Quoted(value.get_ref<const std::string&>()) : KindName(value)));
  }
  return result;
}

ReadJson Parse(std::string_view text) {
  try {
    return Platform::ParseJsonInput(text, Platform::kSaveJsonLimits);
  } catch (const Platform::JsonInputError& error) {
    throw JsonSerializationError(std::string("the text cannot be read: ") + error.what());
  }
}

// An indent of -1 puts everything on one line, and characters outside ASCII stay as UTF-8 rather
// than escapes.
std::string Dump(const Json& value) {
  // Text that is not valid UTF-8 (e.g. a name from outside) is written with
  // replacement characters rather than failing the whole save.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace JsonDetail

std::string JsonSerializationFunctions::BytesToString(std::span<const std::uint8_t> byteArray) {
  static constexpr char kReplacement[] = "\xEF\xBF\xBD";
  std::string text;
  text.reserve(byteArray.size());
  const std::size_t n = byteArray.size();
  std::size_t i = 0;
  while (i < n) {
    const std::uint8_t lead = byteArray[i];
    if (lead < 0x80) {
      text += static_cast<char>(lead);
      ++i;
      continue;
    }
    std::size_t length = 0;
    // These limits apply to the second byte only. The narrowed ones keep out overlong forms (E0,
    // F0), surrogates (ED) and code points above U+10FFFF (F4).
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead == 0xE0) {
      length = 3, low = 0xA0;
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
      length = 3;
    } else if (lead == 0xED) {
      length = 3, high = 0x9F;
    } else if (lead == 0xF0) {
      length = 4, low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
      length = 4;
    } else if (lead == 0xF4) {
      length = 4, high = 0x8F;
    } else {
      // Reached by a stray continuation byte and by C0, C1 and F5 to FF, which cannot start a
      // sequence; each is replaced singly.
      text += kReplacement;
      ++i;
      continue;
    }
    // A broken sequence is replaced as a whole up to the first byte that does
    // not fit, which is then read afresh.
    std::size_t j = i + 1;
    bool complete = true;
    for (std::size_t k = 1; k < length; ++k, ++j) {
      const std::uint8_t lo = k == 1 ? low : 0x80;
      const std::uint8_t hi = k == 1 ? high : 0xBF;
      // The end is tested before the byte is read, so a sequence cut off by the end of the input
      // counts as broken.
      if (j >= n || byteArray[j] < lo || byteArray[j] > hi) {
        complete = false;
        break;
      }
    }
    if (complete) {
      text.append(reinterpret_cast<const char*>(byteArray.data() + i), length);
    } else {
      text += kReplacement;
    }
    // j is at least i + 1, so the loop always advances. For E2 82 41 it stops at 41: one
    // replacement is written for the first two bytes, then 41 is read as "A".
    i = j;
  }
  return text;
}

}  // namespace Core
