#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend_server/SwaggerSchema.h"
#include "platform/services/HttpTransport.h"
#include "support/SourceTree.h"

namespace TestSupport {

// Checks requests the game sends against the backend's REST description
// (tests/data/backend-api): the operation exists and is a POST, the credential
// header is the one its security names (and no other), the body is JSON with the
// required members, no member the description lacks, and every member of its type.
class RequestDescription {
 public:
  static std::filesystem::path Folder() {
    return SourceTree() / "tests" / "data" / "backend-api";
  }

  RequestDescription() : schema_(Folder()) {
    for (const char* name : {"Client.swagger.json", "CloudScript.swagger.json"}) {
      std::ifstream in(Folder() / name);
      documents_.push_back(nlohmann::json::parse(in));
    }
  }

  // The problems of one request sent to `base` + path; empty when it matches.
  std::vector<std::string> Check(const Platform::HttpRequest& request,
                                 const std::string& base) const {
    std::vector<std::string> problems;
    if (request.url.rfind(base, 0) != 0) return {request.url + ": not sent to the backend"};
    const std::string path = request.url.substr(base.size());
    const nlohmann::json* operation = nullptr;
    for (const auto& document : documents_) {
      const auto& paths = document.at("paths");
      if (paths.contains(path) && paths[path].contains("post")) operation = &paths[path]["post"];
    }
    if (!operation) return {path + ": no such POST operation in the description"};
    if (request.method != Platform::HttpMethod::Post)
      problems.push_back(path + ": not sent as a POST");
    const auto header = [&request](const std::string& name) -> const std::string* {
      for (const auto& h : request.headers) {
        if (h.name == name) return &h.value;
      }
      return nullptr;
    };
    if (!header("Content-Type") || *header("Content-Type") != "application/json") {
      problems.push_back(path + ": Content-Type is not application/json");
    }
    const std::string security = (*operation)["security"][0].begin().key();
    const std::string expected = security == "SessionTicket" ? "X-Authorization"
                                 : security == "EntityToken" ? "X-EntityToken"
                                                             : "";
    for (const char* credential : {"X-Authorization", "X-EntityToken"}) {
      const bool sent = header(credential) && !header(credential)->empty();
      if (sent != (expected == credential)) {
        problems.push_back(path + ": " + credential + (sent ? " sent" : " missing") +
                           " (the description's security is " + security + ")");
      }
    }
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
      problems.push_back(path + ": the body is not a JSON object");
      return problems;
    }
    for (auto& problem : schema_.CheckRequest(path, body))
      problems.push_back(path + ": " + problem);
    return problems;
  }

 private:
  BackendTest::SwaggerSchema schema_;
  std::vector<nlohmann::json> documents_;
};

}  // namespace TestSupport
