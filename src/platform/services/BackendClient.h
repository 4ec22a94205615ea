#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/engine/Pending.h"
#include "platform/services/HttpTransport.h"

namespace Platform {

// Which credential a backend operation carries.
enum class BackendAuth {
  None,           // logins and the recovery e-mail
  SessionTicket,  // the other Client operations: X-Authorization
  EntityToken,    // CloudScript and File operations: X-EntityToken
};

// An error answer of the backend. A request that got no answer (refused, timed out,
// cut off at the size cap) has the same shape with HttpCode 0 and Error
// "ConnectionError"; an answer that cannot be read has Error "InvalidResponse".
struct BackendError {
  std::string ApiEndpoint;  // e.g. "/Client/UpdateUserData"
  int HttpCode = 0;
  std::string HttpStatus;
  std::string Error;
  int ErrorCode = 0;
  std::string ErrorMessage;
  nlohmann::ordered_json ErrorDetails;  // {"Field": ["..."]} or null

  // The client's full report of the error: the operation, the error's name, code
  // and message and its details, at most kLongestReport characters. It holds only
  // what the backend said, never what was sent.
  std::string GenerateErrorReport() const;
  static constexpr std::size_t kLongestReport = 1000;
};

// The three outcomes of a backend operation.
enum class BackendOutcome {
  Success,      // the answer's "data"
  ErrorAnswer,  // the backend refused, or no usable answer came (see BackendError)
  NotLoggedIn,  // the client holds no session for the operation's credential, so it sent nothing
};

template <class T>
struct BackendResult {
  BackendOutcome outcome = BackendOutcome::ErrorAnswer;
  T value{};           // with Success
  BackendError error;  // with ErrorAnswer
  bool ok() const { return outcome == BackendOutcome::Success; }
};

// The answer of the generic call: the "data" member of a success.
using BackendAnswer = BackendResult<nlohmann::ordered_json>;

struct NoData {};

struct EntityKey {
  std::string Id;
  std::string Type;
};

// What the game reads of a login answer. The session ticket and entity token stay
// inside the client.
struct LoginResult {
  std::optional<std::string> PlayFabId;
  EntityKey Entity;
  bool NewlyCreated = false;
  // InfoResultPayload.PlayerProfile.DisplayName, when the answer has all three.
  std::optional<std::string> ProfileDisplayName;
};

// The combined-info parameters of a device sign-in; every other flag is sent false.
struct CombinedInfoRequest {
  bool GetPlayerProfile = false;
  bool ShowDisplayName = false;
};

struct GetUserDataResult {
  std::map<std::string, std::string> Data;  // each returned key's Value
};

struct GetTimeResult {
  DateTime Time;
};

struct ExecuteFunctionRequest {
  std::optional<EntityKey> Entity;  // unset: the client's own entity
  std::string FunctionName;
  std::optional<nlohmann::ordered_json> FunctionParameter;  // unset: not sent
};

struct ExecuteFunctionResult {
  std::string FunctionName;
  std::optional<nlohmann::ordered_json> FunctionResult;  // absent or null: unset
  bool FunctionResultTooLarge = false;
  std::optional<nlohmann::ordered_json> Error;  // an error raised inside the function
};

struct BackendConfig {
  std::string baseUrl;  // empty: https://{titleId}.playfabapi.com
  std::string titleId;
};

// The game's client of the backend's REST API: POST {base}/{Api}/{Op} with a JSON
// body, the answer's outcome completing on the main thread (see Pending.h).
//
// It keeps the signed-in session itself (session ticket, entity token, entity,
// player id). A successful login replaces the session before the login's result
// completes, so whatever runs on that completion already speaks for the new
// account. An operation whose credential the client lacks is refused at once with
// NotLoggedIn and sends nothing.
//
// Adding an operation: Call(path, auth, body) does any; the typed operations below
// wrap it with their request members and answer parsing. Tickets, tokens and
// passwords are registered as log secrets (Debug::AddSecret) and no request body
// or header is ever logged; each request logs one line of type Log (operation,
// outcome, time taken).
class BackendClient {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr std::string_view kDefaultTitleId = "OVRLX";
  // Nesting deeper than this in an answer makes it unreadable (InvalidResponse).
  static constexpr int kDeepestAnswer = 64;

  // Throws std::invalid_argument, naming the setting, when the title id is not
  // letters and digits or HttpUrlPolicy refuses the base URL. A null transport
  // answers every request with a ConnectionError ("no backend is set up").
  BackendClient(std::shared_ptr<IHttpTransport> transport, BackendConfig config);

  static std::string DefaultBaseUrl(std::string_view titleId);
  // 1 to 32 ASCII letters and digits. Inline so that the settings check needs no
  // more of the client than this header.
  static bool IsValidTitleId(std::string_view titleId) {
    if (titleId.empty() || titleId.size() > 32) return false;
    for (const char c : titleId) {
      const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
      if (!ok) return false;
    }
    return true;
  }

  const std::string& titleId() const;
  const std::string& baseUrl() const;
  // True while the client holds a session ticket.
  bool IsClientLoggedIn() const;
  std::optional<EntityKey> CurrentEntity() const;
  // Waits up to `grace` for the requests under way (see IHttpTransport::WaitIdle).
  bool WaitIdle(std::chrono::milliseconds grace);
  // The session's secrets, for tests that check none of them leaks.
  std::string SessionTicketForTests() const;
  std::string EntityTokenForTests() const;

  // The generic operation: `path` like "/Client/GetTime".
  Pending<BackendAnswer> Call(std::string_view path, BackendAuth auth, Json body);

  Pending<BackendResult<LoginResult>> LoginWithAndroidDeviceID(std::string androidDeviceId,
                                                               bool createAccount,
                                                               CombinedInfoRequest info);
  Pending<BackendResult<LoginResult>> LoginWithEmailAddress(std::string email,
                                                            std::string password);
  Pending<BackendResult<NoData>> LinkAndroidDeviceID(std::string androidDeviceId, bool forceLink);
  Pending<BackendResult<NoData>> AddUsernamePassword(std::string username, std::string email,
                                                     std::string password);
  Pending<BackendResult<NoData>> SendAccountRecoveryEmail(std::string email);
  Pending<BackendResult<NoData>> UpdateUserData(const std::map<std::string, std::string>& data);
  Pending<BackendResult<GetUserDataResult>> GetUserData(const std::vector<std::string>& keys);
  Pending<BackendResult<GetTimeResult>> GetTime();
  Pending<BackendResult<ExecuteFunctionResult>> ExecuteFunction(ExecuteFunctionRequest request);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace Platform
