/*
 * Loads JSON content and checks it piece by piece, turning each failure into a ContentError that
 * says where it happened. Text from ReadFile goes to Parse, and callers then walk the tree with
 * OnlyKeys, Member and the typed getters. They pass along an entry path, built with Join and
 * Index, which serves only for messages. The reader holds nothing but the origin name, so the
 * parsed tree belongs to the caller.
 */
#include "platform/content/ContentReader.h"

#include <cmath>

#include "platform/FileInput.h"
#include "platform/JsonInput.h"

namespace Platform {

namespace {

// Writes limits as a person would: 5.0 is dumped as "5.0" and cut to "5", while 0.25 stays as it
// is.
std::string NumberText(double value) {
  std::string text = nlohmann::json(value).dump();
  if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

}  // namespace

std::string ContentReader::ReadFile(const std::filesystem::path& path) {
  FileInput input = FileInput::Read(path, kContentJsonLimits.maxBytes);
  // This method is static and has no origin_, so the message carries the whole path.
  if (!input.Ok()) throw ContentError(path.string() + ": " + input.reason);
  return std::move(input.bytes);
}

nlohmann::json ContentReader::Parse(std::string_view text) const {
  nlohmann::json root;
  // Parser errors are rethrown as ContentError, so callers have a single type to catch for bad
  // content.
  try {
    root = ParseJsonInput(text, kContentJsonLimits);
  } catch (const JsonInputError& error) {
    throw ContentError(origin_ + ": " + error.what());
  }
  if (!root.is_object()) throw ContentError(origin_ + ": must hold a JSON object");
  return root;
}

// Never returns, which is why the checks in this class go on without an else branch.
void ContentReader::Fail(const std::string& entry, const std::string& problem) const {
  throw ContentError(origin_ + ": " + entry + ": " + problem);
}

void ContentReader::OnlyKeys(const nlohmann::json& object, const std::string& entry,
                             std::initializer_list<const char*> keys) const {
  if (!object.is_object()) Fail(entry, "expected an object");
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    // The path includes the offending key: "speeed" inside "player" is reported as "player.speeed:
    // unknown entry".
    if (!known) Fail(Join(entry, it.key().c_str()), "unknown entry");
  }
}

// The result refers into `object`, which must outlive it. A value that is not an object has no
// members to find, so it is reported as a missing key.
const nlohmann::json& ContentReader::Member(const nlohmann::json& object, const std::string& entry,
                                            const char* key) const {
  auto it = object.find(key);
  if (it == object.end()) Fail(Join(entry, key), "missing");
  return *it;
}

double ContentReader::Number(const nlohmann::json& value, const std::string& entry, double min,
                             double max) const {
  const std::string range = "expected a number from " + NumberText(min) + " to " + NumberText(max);
  // Whole numbers pass too, so 3 is accepted where 3.0 is meant; texts and booleans are not
  // converted.
  if (!value.is_number()) Fail(entry, range);
  const double d = value.get<double>();
  if (!std::isfinite(d) || d < min || d > max) Fail(entry, range);
  return d;
}

std::int64_t ContentReader::Integer(const nlohmann::json& value, const std::string& entry,
                                    std::int64_t min, std::int64_t max) const {
  const std::string range =
      "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) Fail(entry, range);
    return static_cast<std::int64_t>(value.get<std::uint64_t>());
  }
  // The parser stores 1.0 as a floating-point value, so it is refused here although its value is
  // whole.
  if (!value.is_number_integer()) Fail(entry, range);
  const std::int64_t n = value.get<std::int64_t>();
  if (n < min || n > max) Fail(entry, range);
  return n;
}

bool ContentReader::Bool(const nlohmann::json& value, const std::string& entry) const {
  if (!value.is_boolean()) Fail(entry, "expected true or false");
  return value.get<bool>();
}

// Returns the string inside `value` without copying it, so it is valid only as long as the JSON
// tree is.
const std::string& ContentReader::Text(const nlohmann::json& value,
                                       const std::string& entry) const {
  if (!value.is_string()) Fail(entry, "expected a text");
  return value.get_ref<const std::string&>();
}

// `what` completes the message after "expected", so it should describe both the elements and the
// minimum, as in "at least 2 points".
const nlohmann::json& ContentReader::List(const nlohmann::json& value, const std::string& entry,
                                          std::size_t minimum, const std::string& what) const {
  if (!value.is_array() || value.size() < minimum) Fail(entry, "expected " + what);
  return value;
}

// Calls nest to form deep paths: Index("routes", 2) gives "routes[2]", and Join of that with
// "speed" gives "routes[2].speed".
std::string ContentReader::Join(const std::string& entry, const char* key) {
  return entry.empty() ? std::string(key) : entry + "." + key;
}

std::string ContentReader::Index(const std::string& list, std::size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

}  // namespace Platform
