/*
 * Collects the operations into one table, which FindOperation searches by exact path. It also
 * holds checks that operations share: CheckOwnEntity ties a request to the signed-in caller, and
 * IsValidEmail tests the form of an address.
 */
#include "Operations.h"

#include "ApiError.h"

namespace BackendServer {

const std::vector<Operation>& AllOperations() {
  // Built on the first call and never changed afterwards, so the pointers FindOperation returns
  // stay valid while the program runs.
  static const std::vector<Operation> operations = [] {
    std::vector<Operation> all;
    AddClientOperations(all);
    AddCloudScriptOperations(all);
    AddFileOperations(all);
    return all;
  }();
  return operations;
}

const Operation* FindOperation(const std::string& path) {
  for (const auto& operation : AllOperations()) {
    if (operation.path == path) return &operation;
  }
  return nullptr;
}

nlohmann::json CheckOwnEntity(const RequestReader& body, const OperationContext& context,
                              bool required) {
  const nlohmann::json own{{"Id", context.Signed().entityId}, {"Type", kEntityType}};
  const auto entity = required ? std::optional<RequestReader>(body.Object("Entity"))
                               : body.OptionalObject("Entity");
  // Without an Entity member, an optional check falls back to the caller's own entity.
  if (!entity) return own;
  const std::string id = entity->String("Id", 1, 64);
  const auto type = entity->OptionalString("Type", 64);
  // A missing Type is accepted; a Type that is given must match.
  if (id != context.Signed().entityId || (type && *type != kEntityType)) {
    throw ApiError(Errors::NotAuthorized, "The entity token does not belong to this entity");
  }
  return own;
}

bool IsValidEmail(const std::string& email) {
  if (email.size() < 3 || email.size() > 254) return false;
  const size_t at = email.find('@');
  // Needs exactly one '@' with 1 to 64 bytes before it.
  if (at == std::string::npos || at == 0 || at > 64 ||
      email.find('@', at + 1) != std::string::npos) {
    return false;
  }
  const std::string domain = email.substr(at + 1);
  const size_t dot = domain.find('.');
  if (dot == std::string::npos || dot == 0 || domain.back() == '.' ||
      domain.find("..") != std::string::npos) {
    return false;
  }
  for (unsigned char c : email) {
    if (c <= ' ' || c == 0x7F || c == '<' || c == '>' || c == '(' || c == ')' || c == ',' ||
        c == ';' || c == ':' || c == '\\' || c == '"' || c == '[' || c == ']') {
      return false;
    }
  }
  return true;
}

}  // namespace BackendServer
