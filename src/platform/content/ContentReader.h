#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// A content or settings file that the game cannot run with: missing, not JSON,
// beyond the limits, or with an unknown or bad entry. The message names the file
// and the entry: "round.json: routes[2].SupplyPickup: expected a point [x, y]".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads one content file strictly, the same way for every file the game ships:
// the text is held to kContentJsonLimits and may not repeat a member name, every
// object lists its allowed members (anything else is an unknown entry), and each
// value is checked where it is taken. Every failure throws ContentError naming
// the file (`origin`) and the entry.
class ContentReader {
 public:
  explicit ContentReader(std::string origin) : origin_(std::move(origin)) {}

  const std::string& Origin() const { return origin_; }

  // The bytes of a content file: a regular file of at most the limit's size.
  static std::string ReadFile(const std::filesystem::path& path);
  // The text as JSON; the top level must be an object.
  nlohmann::json Parse(std::string_view text) const;

  [[noreturn]] void Fail(const std::string& entry, const std::string& problem) const;

  // Fails for a member of `object` that is not one of `keys` (and when `object`
  // is not an object at all).
  void OnlyKeys(const nlohmann::json& object, const std::string& entry,
                std::initializer_list<const char*> keys) const;
  // The member, failing when it is missing.
  const nlohmann::json& Member(const nlohmann::json& object, const std::string& entry,
                               const char* key) const;
  // A finite number from `min` to `max`.
  double Number(const nlohmann::json& value, const std::string& entry, double min,
                double max) const;
  // A whole number from `min` to `max`.
  std::int64_t Integer(const nlohmann::json& value, const std::string& entry, std::int64_t min,
                       std::int64_t max) const;
  bool Bool(const nlohmann::json& value, const std::string& entry) const;
  const std::string& Text(const nlohmann::json& value, const std::string& entry) const;
  // A list (JSON array) with at least `minimum` elements.
  const nlohmann::json& List(const nlohmann::json& value, const std::string& entry,
                             std::size_t minimum, const std::string& what) const;

  // "parent.key", or "key" at the top level.
  static std::string Join(const std::string& entry, const char* key);
  // "list[i]".
  static std::string Index(const std::string& list, std::size_t i);

 private:
  std::string origin_;
};

}  // namespace Platform
