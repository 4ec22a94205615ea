#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace BackendServer {

// Reads the members of one request object and refuses a missing, mistyped or
// out-of-range member with InvalidParams naming it in errorDetails. A member set
// to null counts as absent. Members it is not asked about are ignored, as the
// backend ignores them. Lengths count characters (code points), not bytes.
class RequestReader {
 public:
  // `path` prefixes the member names in errors ("FunctionParameter.Score").
  explicit RequestReader(const nlohmann::json& object, std::string path = {});

  bool Has(const char* name) const;
  const nlohmann::json* Raw(const char* name) const;

  std::string String(const char* name, size_t minLength, size_t maxLength) const;
  std::optional<std::string> OptionalString(const char* name, size_t maxLength) const;
  bool Bool(const char* name) const;
  std::optional<bool> OptionalBool(const char* name) const;
  // A finite number.
  double Number(const char* name) const;
  // A whole number within [min, max].
  std::int64_t Integer(const char* name, std::int64_t min, std::int64_t max) const;
  std::optional<std::int64_t> OptionalInteger(const char* name, std::int64_t min,
                                              std::int64_t max) const;
  std::vector<std::string> StringList(const char* name, size_t minItems, size_t maxItems,
                                      size_t maxLength) const;
  std::optional<std::vector<std::string>> OptionalStringList(const char* name, size_t maxItems,
                                                             size_t maxLength) const;
  // A nested object, read with the same rules.
  RequestReader Object(const char* name) const;
  std::optional<RequestReader> OptionalObject(const char* name) const;
  // Throws InvalidParams naming this member.
  [[noreturn]] void Fail(const char* name, const std::string& message) const;
  std::string FieldName(const char* name) const;

 private:
  const nlohmann::json& object_;
  std::string path_;
};

// Characters (code points) in UTF-8 text.
size_t CharacterCount(const std::string& text);

}  // namespace BackendServer
