#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace BackendTest {

// The backend's REST description (swagger 2.0 files), used to check that what
// the server accepts and answers has the described members and types.
class SwaggerSchema {
 public:
  // Reads every *.swagger.json file of the folder.
  explicit SwaggerSchema(const std::filesystem::path& folder);

  // The problems of an answer to `path` ("/Client/GetTime") with this HTTP status:
  // a missing required member, a member of the wrong type, or a member the
  // description does not have. Empty when the answer conforms.
  std::vector<std::string> CheckAnswer(const std::string& path, int status,
                                       const nlohmann::json& body) const;
  // The same for a request body.
  std::vector<std::string> CheckRequest(const std::string& path, const nlohmann::json& body) const;
  bool HasOperation(const std::string& path) const;
  // The number of a named error in the description's error list.
  std::optional<int> ErrorNumber(const std::string& name) const;

 private:
  struct Document {
    nlohmann::json root;
  };
  const Document* DocumentOf(const std::string& path) const;
  void Check(const Document& document, const nlohmann::json& schema, const nlohmann::json& value,
             const std::string& where, std::vector<std::string>& problems) const;

  std::vector<Document> documents_;
};

}  // namespace BackendTest
