/*
 * Reads typed fields out of a JSON object and turns each missing, mistyped or out-of-range value
 * into an InvalidField error that names the field. Every getter looks its field up through Raw,
 * directly or by way of another getter. The Optional getters return nullopt for an absent field,
 * and their required counterparts build on them and refuse that case. Nested objects get a reader
 * of their own that carries the path so far, so errors name the full path.
 */
#include "RequestReader.h"

#include <cmath>

#include "ApiError.h"

namespace BackendServer {

// Counts UTF-8 code points by skipping continuation bytes, which have the form 10xxxxxx. The two
// bytes C3 A9 (é) count as one, so length limits apply to characters and not to bytes.
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

RequestReader::RequestReader(const nlohmann::json& object, std::string path)
    : object_(object), path_(std::move(path)) {}

// With the path "FunctionParameter", the field "Score" is reported as "FunctionParameter.Score"; a
// reader without a path reports the bare name.
std::string RequestReader::FieldName(const char* name) const {
  return path_.empty() ? std::string(name) : path_ + "." + name;
}

// Always throws, which is why callers go on to use the value after a failed check without
// returning.
void RequestReader::Fail(const char* name, const std::string& message) const {
  throw InvalidField(FieldName(name), message);
}

// An explicit null counts as absent, as does every field when the value read is not an object. The
// pointer refers into the JSON itself, so it must not outlive it.
const nlohmann::json* RequestReader::Raw(const char* name) const {
  if (!object_.is_object()) return nullptr;
  const auto found = object_.find(name);
  if (found == object_.end() || found->is_null()) return nullptr;
  return &*found;
}

bool RequestReader::Has(const char* name) const { return Raw(name) != nullptr; }

std::optional<std::string> RequestReader::OptionalString(const char* name, size_t maxLength) const {
  const nlohmann::json* value = Raw(name);
  if (!value) return std::nullopt;
  if (!value->is_string()) Fail(name, "The " + FieldName(name) + " field must be a string.");
  std::string text = value->get<std::string>();
  if (CharacterCount(text) > maxLength) {
    Fail(name, "The field " + FieldName(name) + " must be a string with a maximum length of " +
                   std::to_string(maxLength) + ".");
  }
  return text;
}

// A minimum of 0 still requires the field to be there: "" passes, while a missing or null field
// fails. The check comes first because the optional's value is taken unconditionally below.
std::string RequestReader::String(const char* name, size_t minLength, size_t maxLength) const {
  if (!Has(name)) Fail(name, "The " + FieldName(name) + " field is required.");
  std::string text = *OptionalString(name, maxLength);
  if (CharacterCount(text) < minLength) {
    Fail(name, "The field " + FieldName(name) + " must be a string with a minimum length of " +
                   std::to_string(minLength) + " and a maximum length of " +
                   std::to_string(maxLength) + ".");
  }
  return text;
}

std::optional<bool> RequestReader::OptionalBool(const char* name) const {
  const nlohmann::json* value = Raw(name);
  if (!value) return std::nullopt;
  if (!value->is_boolean()) Fail(name, "The " + FieldName(name) + " field must be a boolean.");
  return value->get<bool>();
}

bool RequestReader::Bool(const char* name) const {
  const auto value = OptionalBool(name);
  if (!value) Fail(name, "The " + FieldName(name) + " field is required.");
  return *value;
}

// Takes integers as well as floats, and returns either as a double.
double RequestReader::Number(const char* name) const {
  const nlohmann::json* value = Raw(name);
  if (!value) Fail(name, "The " + FieldName(name) + " field is required.");
  if (!value->is_number()) Fail(name, "The " + FieldName(name) + " field must be a number.");
  const double number = value->get<double>();
  if (!std::isfinite(number)) Fail(name, "The " + FieldName(name) + " field must be finite.");
  return number;
}

std::optional<std::int64_t> RequestReader::OptionalInteger(const char* name, std::int64_t min,
                                                           std::int64_t max) const {
  const nlohmann::json* value = Raw(name);
  if (!value) return std::nullopt;
  std::int64_t number = 0;
  if (value->is_number_integer()) {
    // Must come before the conversion to a signed type: 18446744073709551615 would turn into -1
    // and could then pass the range check.
    if (value->is_number_unsigned() &&
        value->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
      Fail(name, "The field " + FieldName(name) + " must be between " + std::to_string(min) +
                     " and " + std::to_string(max) + ".");
    }
    number = value->get<std::int64_t>();
  } else if (value->is_number_float()) {
    const double real = value->get<double>();
    // A float is accepted if it is whole, so 5.0 reads as 5 while 5.5 is refused. The range is
    // compared ahead of the cast, because casting a double that doesn't fit the integer type is
    // undefined.
    if (!std::isfinite(real) || real != std::floor(real) || real < static_cast<double>(min) ||
        real > static_cast<double>(max)) {
      Fail(name, "The field " + FieldName(name) + " must be a whole number between " +
                     std::to_string(min) + " and " + std::to_string(max) + ".");
    }
    number = static_cast<std::int64_t>(real);
  } else {
    Fail(name, "The " + FieldName(name) + " field must be a number.");
  }
  // For integers this is where values below `min` are caught, negative ones included.
  if (number < min || number > max) {
    Fail(name, "The field " + FieldName(name) + " must be between " + std::to_string(min) +
                   " and " + std::to_string(max) + ".");
  }
  return number;
}

std::int64_t RequestReader::Integer(const char* name, std::int64_t min, std::int64_t max) const {
  const auto value = OptionalInteger(name, min, max);
  if (!value) Fail(name, "The " + FieldName(name) + " field is required.");
  return *value;
}

std::optional<std::vector<std::string>> RequestReader::OptionalStringList(const char* name,
                                                                          size_t maxItems,
                                                                          size_t maxLength) const {
  const nlohmann::json* value = Raw(name);
  if (!value) return std::nullopt;
  if (!value->is_array()) Fail(name, "The " + FieldName(name) + " field must be a list.");
  // Refuses an oversized list before any item is copied.
  if (value->size() > maxItems) {
    Fail(name, "The " + FieldName(name) + " field holds more than " + std::to_string(maxItems) +
                   " items.");
  }
  std::vector<std::string> items;
  for (const auto& item : *value) {
    if (!item.is_string()) {
      Fail(name, "The " + FieldName(name) + " field must be a list of strings.");
    }
    std::string text = item.get<std::string>();
    // One bad item fails the whole list. Order and duplicates are kept as sent.
    if (text.empty() || CharacterCount(text) > maxLength) {
      Fail(name, "Each item of " + FieldName(name) + " must be a string of 1 to " +
                     std::to_string(maxLength) + " characters.");
    }
    items.push_back(std::move(text));
  }
  return items;
}

std::vector<std::string> RequestReader::StringList(const char* name, size_t minItems,
                                                   size_t maxItems, size_t maxLength) const {
  auto items = OptionalStringList(name, maxItems, maxLength);
  if (!items) Fail(name, "The " + FieldName(name) + " field is required.");
  // An empty list gets past the check for a missing field and is refused here unless `minItems` is
  // 0.
  if (items->size() < minItems) {
    Fail(name, "The " + FieldName(name) + " field needs at least " + std::to_string(minItems) +
                   " items.");
  }
  return std::move(*items);
}

std::optional<RequestReader> RequestReader::OptionalObject(const char* name) const {
  const nlohmann::json* value = Raw(name);
  if (!value) return std::nullopt;
  if (!value->is_object()) Fail(name, "The " + FieldName(name) + " field must be an object.");
  // Passing the full field name on as the new path lets errors at any depth spell out where they
  // are.
  return RequestReader(*value, FieldName(name));
}

RequestReader RequestReader::Object(const char* name) const {
  auto reader = OptionalObject(name);
  if (!reader) Fail(name, "The " + FieldName(name) + " field is required.");
  return *reader;
}

}  // namespace BackendServer
