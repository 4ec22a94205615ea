/*
 * Turns typed backend operations into JSON POST requests and their answers into typed results.
 * Each operation builds a body and passes it to Exchange with a credential kind and a reader;
 * Exchange adds the credential, posts, and has ReadAnswer check and read the response before the
 * result goes to the main thread. Logins pass through one more step that stores the session, which
 * later operations take their credential from. The session fields have no lock and are written in
 * a login's completion on the main thread, so operations should be started from there too.
 */
#include "platform/services/BackendClient.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"

namespace Platform {

// The client owns this through a shared_ptr so that a login under way can hold it weakly and
// notice that the client is gone.
struct BackendClient::Shared {
  std::shared_ptr<IHttpTransport> transport;
  BackendConfig config;
  // An empty string means no credential is held; Exchange tests for that before it sends. Login
  // sets this together with the two members below, so the three belong to the same account.
  std::string sessionTicket;
  std::string entityToken;
  std::optional<EntityKey> entity;
};

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr int kConnectionErrorCode = 2;

// HttpCode keeps its default of 0, which marks an error where no HTTP answer arrived; LogRequest
// and GenerateErrorReport then leave the code out.
BackendError ConnectionError(std::string_view path, std::string message) {
  BackendError error;
  error.ApiEndpoint = std::string(path);
  error.Error = "ConnectionError";
  error.ErrorCode = kConnectionErrorCode;
  error.ErrorMessage = std::move(message);
  return error;
}

// The real HTTP code is kept, so a report can show HTTP 200 next to an answer that could not be
// used. ErrorCode stays 0 because the backend gave none.
BackendError InvalidResponse(std::string_view path, int httpCode, std::string message) {
  BackendError error;
  error.ApiEndpoint = std::string(path);
  error.HttpCode = httpCode;
  error.Error = "InvalidResponse";
  error.ErrorMessage = std::move(message);
  return error;
}

// The deepest nesting of arrays and objects in a JSON text, strings skipped; read
// before parsing so that a hostile answer cannot exhaust the stack later.
int NestingDepth(std::string_view text) {
  // For {"a":[1,{"b":"]"}]} the depth goes 1, 2, 3 and the bracket inside the string is not
  // counted, so the result is 3. The text need not be valid JSON, as the parser judges that
  // afterwards.
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so that \" does not end the string. If the backslash
        // is the last character, the loop condition ends the scan.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// A missing member and one of another kind both give an empty string, so callers that need the
// text test for empty.
std::string TextMember(const Json& object, const char* name) {
  const auto member = object.find(name);
  return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

int IntMember(const Json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || !member->is_number_integer()) return 0;
  const auto value = member->get<std::int64_t>();
  // The value is read as 64 bits first so that the range test comes before the narrowing:
  // 3000000000 gives 0 instead of a wrapped negative number.
  return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
}

BackendAnswer Interpret(std::string_view path, const HttpResponse& response) {
  // A new answer has the outcome ErrorAnswer, so the early returns below only need to fill in the
  // error.
  BackendAnswer answer;
  if (!response.answered()) {
    answer.error = ConnectionError(path, response.error);
    return answer;
  }
  const int status = static_cast<int>(response.status);
  // This has to come before the parse, since its purpose is to keep deeply nested text from ever
  // becoming a JSON tree. A depth of 64 is accepted and 65 is refused.
  if (NestingDepth(response.body) > BackendClient::kDeepestAnswer) {
    answer.error = InvalidResponse(path, status, "the answer is nested too deeply");
    return answer;
  }
  // The last argument turns parse exceptions off; malformed text gives a discarded value, which
  // the next test catches together with valid JSON that is not an object, such as a bare number.
  const Json body = Json::parse(response.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    answer.error = InvalidResponse(
        path, status, "HTTP " + std::to_string(status) + " with an answer that is not JSON");
    return answer;
  }
  if (status == 200) {
    const auto data = body.find("data");
    // Success needs the code inside the body to be 200 as well as the HTTP status, and an object
    // under "data". An answer of HTTP 200 with another code ends as InvalidResponse.
    if (IntMember(body, "code") == 200 && data != body.end() && data->is_object()) {
      answer.outcome = BackendOutcome::Success;
      answer.value = *data;
    } else {
      answer.error = InvalidResponse(path, status, "the answer has no data");
    }
    return answer;
  }
  // One of the two members is enough to treat the body as the backend's own error. A JSON body
  // with neither, perhaps from something between client and backend, is reported by its HTTP
  // status instead.
  if (!body.contains("error") && !body.contains("errorCode")) {
    answer.error = InvalidResponse(
        path, status, "HTTP " + std::to_string(status) + " without the backend's error members");
    return answer;
  }
  BackendError& error = answer.error;
  error.ApiEndpoint = std::string(path);
  error.HttpCode = status;
  error.HttpStatus = TextMember(body, "status");
  error.Error = TextMember(body, "error");
  error.ErrorCode = IntMember(body, "errorCode");
  error.ErrorMessage = TextMember(body, "errorMessage");
  // Details of another kind are left out, so ErrorDetails is either an object or null, as
  // GenerateErrorReport expects.
  if (const auto details = body.find("errorDetails");
      details != body.end() && details->is_object()) {
    error.ErrorDetails = *details;
  }
  return answer;
}

const char* OutcomeText(BackendOutcome outcome) {
  switch (outcome) {
    case BackendOutcome::Success:
      return "succeeded";
    case BackendOutcome::ErrorAnswer:
      return "failed";
    case BackendOutcome::NotLoggedIn:
      return "refused (not logged in)";
  }
  // Reached only for a value outside the enumerators; the switch has no default, so compilers can
  // warn when a new outcome is not handled.
  return "ended";
}

// Builds a line such as "Backend /Client/GetTime failed: ConnectionError in 120 ms". It logs the
// error's name and HTTP code but not its message or details.
void LogRequest(std::string_view path, BackendOutcome outcome, const BackendError& error,
                Clock::time_point started) {
  const auto took =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
  std::string line = "Backend " + std::string(path) + " " + OutcomeText(outcome);
  if (outcome == BackendOutcome::ErrorAnswer) {
    line += ": " + error.Error;
    if (error.HttpCode != 0) line += " (HTTP " + std::to_string(error.HttpCode) + ")";
  }
  line += " in " + std::to_string(took) + " ms";
  Debug::Log(line);
}

// Reads a success's data into T; false (with the problem) when a member it needs
// is missing or of the wrong kind, which makes the answer unreadable.
template <class T>
using Reader = bool (*)(Json& data, T& out, std::string& problem);

// Interprets the response first and runs the reader only on a success. If the reader fails, the
// success becomes an ErrorAnswer with HTTP code 200 and the reader's problem as its message. The
// value may then be partly filled, so callers must check ok() before using it.
template <class T>
BackendResult<T> ReadAnswer(std::string_view path, const HttpResponse& response, Reader<T> read) {
  BackendAnswer answer = Interpret(path, response);
  BackendResult<T> result;
  result.outcome = answer.outcome;
  result.error = std::move(answer.error);
  if (answer.ok()) {
    std::string problem;
    if (!read(answer.value, result.value, problem)) {
      result.outcome = BackendOutcome::ErrorAnswer;
      result.error = InvalidResponse(path, 200, problem);
    }
  }
  return result;
}

// Sends one request. The answer is read into T where it arrives, off the main
// thread; only the finished result goes to the main thread, which completes the
// pending with it, and with it the source, which lives there. A request without its
// credential is refused at once and sent nowhere.
template <class T>
Pending<BackendResult<T>> Exchange(const std::shared_ptr<BackendClient::Shared>& shared,
                                   std::string_view path, BackendAuth auth, const Json& body,
                                   Reader<T> read) {
  HttpRequest request;
  request.url = shared->config.baseUrl + std::string(path);
  request.headers.push_back({"Content-Type", "application/json"});
  // The credential is checked before the transport, so a client with neither a session nor a
  // transport answers NotLoggedIn rather than ConnectionError.
  BackendResult<T> refused;
  refused.outcome = BackendOutcome::NotLoggedIn;
  if (auth == BackendAuth::SessionTicket) {
    if (shared->sessionTicket.empty()) return Pending<BackendResult<T>>::Completed(refused);
    request.headers.push_back({"X-Authorization", shared->sessionTicket});
  } else if (auth == BackendAuth::EntityToken) {
    if (shared->entityToken.empty()) return Pending<BackendResult<T>>::Completed(refused);
    request.headers.push_back({"X-EntityToken", shared->entityToken});
  }
  if (!shared->transport) {
    BackendResult<T> offline;
    // The outcome is already ErrorAnswer by default, so only the error needs setting.
    offline.error = ConnectionError(path, "no backend is set up");
    return Pending<BackendResult<T>>::Completed(std::move(offline));
  }
  request.body = body.dump();
  PendingSource<BackendResult<T>> source;
  // The callback owns copies of all it needs, including the path, because the string_view may not
  // outlive this call. It does not hold the shared state, so a request under way does not keep the
  // session alive. It moves the source out when it runs, so it must run no more than once.
  shared->transport->Post(
      std::move(request), [source, read, path = std::string(path),
                           started = Clock::now()](HttpResponse response) mutable {
        BackendResult<T> result = ReadAnswer(path, response, read);
        LogRequest(path, result.outcome, result.error, started);
        // The source is moved along with the result, so the worker thread is left without a live
        // copy and completion happens on the main thread.
        MainThreadQueue::Post([source = std::move(source), result = std::move(result)]() mutable {
          source.Complete(std::move(result));
        });
      });
  // The callback captured a copy of the source, so the local one can still hand out the pending
  // that the copy will complete.
  return source.GetPending();
}

// The generic call's reader accepts any data object as it is; checking its members is left to the
// caller.
bool TakeData(Json& data, Json& out, std::string&) {
  out = std::move(data);
  return true;
}

// For operations whose success carries nothing of use. Interpret still requires a "data" object,
// so an answer without one fails before this reader runs.
bool ReadNothing(Json&, NoData&, std::string&) { return true; }

Json InfoRequestParameters(const CombinedInfoRequest& info) {
  // The description requires every flag; the unused ones go as false.
  Json constraints = Json::object();
  for (const char* name :
       {"ShowAvatarUrl", "ShowBannedUntil", "ShowCampaignAttributions", "ShowContactEmailAddresses",
        "ShowCreated", "ShowDisplayName", "ShowExperimentVariants", "ShowLastLogin",
        "ShowLinkedAccounts", "ShowLocations", "ShowMemberships", "ShowOrigination",
        "ShowPushNotificationRegistrations", "ShowStatistics", "ShowTags",
        "ShowTotalValueToDateInUsd", "ShowValuesToDate"}) {
    constraints[name] = false;
  }
  // Set after the loop, which has just written false for the same name; the other way round, the
  // caller's choice would be lost. GetPlayerProfile below follows the same order.
  constraints["ShowDisplayName"] = info.ShowDisplayName;
  Json parameters = Json::object();
  for (const char* name :
       {"GetCharacterInventories", "GetCharacterList", "GetPlayerProfile", "GetPlayerStatistics",
        "GetTitleData", "GetUserAccountInfo", "GetUserData", "GetUserInventory",
        "GetUserReadOnlyData", "GetUserVirtualCurrency"}) {
    parameters[name] = false;
  }
  parameters["GetPlayerProfile"] = info.GetPlayerProfile;
  parameters["ProfileConstraints"] = std::move(constraints);
  return parameters;
}

// A login's answer: the identity for the game and the session for the client.
struct LoginAnswer {
  LoginResult result;
  std::string sessionTicket;
  std::string entityToken;
};

// The session ticket, the entity token and the Entity object are required, and without one of them
// the login fails. The player id, the new-account flag and the display name are optional and keep
// their defaults when missing or of another kind.
bool ReadLogin(Json& data, LoginAnswer& out, std::string& problem) {
  const auto token = data.find("EntityToken");
  const Json* entity = nullptr;
  if (token != data.end() && token->is_object()) {
    if (const auto found = token->find("Entity"); found != token->end() && found->is_object()) {
      // Points into data, so data must not be changed or moved from until the entity has been read
      // below.
      entity = &*found;
    }
  }
  out.sessionTicket = TextMember(data, "SessionTicket");
  // The outer "EntityToken" is an object that holds the token text under the same name, hence the
  // second lookup.
  out.entityToken =
      token != data.end() && token->is_object() ? TextMember(*token, "EntityToken") : std::string();
  if (!entity || out.sessionTicket.empty() || out.entityToken.empty()) {
    problem = "the login answer lacks its session ticket or entity token";
    return false;
  }
  out.result.Entity = {TextMember(*entity, "Id"), TextMember(*entity, "Type")};
  if (const auto id = data.find("PlayFabId"); id != data.end() && id->is_string()) {
    out.result.PlayFabId = id->get<std::string>();
  }
  if (const auto created = data.find("NewlyCreated");
      created != data.end() && created->is_boolean()) {
    out.result.NewlyCreated = created->get<bool>();
  }
  // Each level is checked before the next is looked up, so a login that did not ask for the
  // profile just leaves the name unset.
  const auto payload = data.find("InfoResultPayload");
  if (payload != data.end() && payload->is_object()) {
    const auto profile = payload->find("PlayerProfile");
    if (profile != payload->end() && profile->is_object()) {
      const auto name = profile->find("DisplayName");
      if (name != profile->end() && name->is_string()) {
        out.result.ProfileDisplayName = name->get<std::string>();
      }
    }
  }
  return true;
}

// A login: on success the session is replaced before the result completes. The
// session is held weakly: a client dropped meanwhile (the game ending) takes the
// answer with it.
Pending<BackendResult<LoginResult>> Login(std::weak_ptr<BackendClient::Shared> weak,
                                          Pending<BackendResult<LoginAnswer>> call) {
  // The parameters are taken by value so that they live in the coroutine's frame while it is
  // suspended; references could dangle by the time the answer comes.
  const BackendResult<LoginAnswer> answer = co_await std::move(call);
  BackendResult<LoginResult> result;
  result.outcome = answer.outcome;
  result.error = answer.error;
  if (answer.ok()) {
    // Registered before the values are stored or handed on, so the log already knows them as
    // secrets when the first code that could print them runs.
    Debug::AddSecret(answer.value.sessionTicket);
    Debug::AddSecret(answer.value.entityToken);
    // Locked only after the wait. Locking earlier would keep the session alive through the whole
    // request and defeat the weak hold.
    const auto shared = weak.lock();
    if (!shared) throw PendingFailure("the backend client was closed");
    // There is no suspension between these assignments, so other main-thread code cannot see one
    // account's ticket beside another's token. A failed login skips this block and leaves the
    // earlier session in place.
    shared->sessionTicket = answer.value.sessionTicket;
    shared->entityToken = answer.value.entityToken;
    shared->entity = answer.value.result.Entity;
    result.value = answer.value.result;
  }
  co_return result;
}

bool ReadUserData(Json& data, GetUserDataResult& out, std::string& problem) {
  const auto records = data.find("Data");
  // No "Data" member, or a null one, counts as a success with an empty map; only a value of
  // another kind is an error.
  if (records == data.end() || records->is_null()) return true;
  if (!records->is_object()) {
    problem = "the user data is not an object";
    return false;
  }
  for (const auto& [key, record] : records->items()) {
    // A record that is not an object, or has no text Value, is skipped. With keys A and B asked
    // for and only A readable, the result holds A alone, so callers must expect missing keys.
    if (!record.is_object()) continue;
    const auto value = record.find("Value");
    if (value != record.end() && value->is_string()) out.Data[key] = value->get<std::string>();
  }
  return true;
}

// The time is the whole point of this answer, so a missing or unparsable one fails the call
// instead of giving a default time.
bool ReadTime(Json& data, GetTimeResult& out, std::string& problem) {
  const auto time = data.find("Time");
  if (time == data.end() || !time->is_string() ||
      !DateTime::TryParseIso(time->get<std::string>(), out.Time)) {
    problem = "the answer has no readable Time";
    return false;
  }
  return true;
}

// Accepts any data object. An error raised inside the function still leaves the outcome a Success,
// so callers have to look at Error as well as ok().
bool ReadFunction(Json& data, ExecuteFunctionResult& out, std::string&) {
  out.FunctionName = TextMember(data, "FunctionName");
  if (const auto result = data.find("FunctionResult"); result != data.end() && !result->is_null()) {
    out.FunctionResult = *result;
  }
  if (const auto large = data.find("FunctionResultTooLarge");
      large != data.end() && large->is_boolean()) {
    out.FunctionResultTooLarge = large->get<bool>();
  }
  if (const auto error = data.find("Error"); error != data.end() && !error->is_null()) {
    out.Error = *error;
  }
  return true;
}

}  // namespace

// Parts that are empty or zero are left out, giving for example "/Client/GetTime: InvalidResponse,
// HTTP 200: the answer has no data". Each field of the details follows on its own line with its
// messages separated by spaces.
std::string BackendError::GenerateErrorReport() const {
  std::string report = ApiEndpoint + ": " + (Error.empty() ? "Error" : Error);
  if (ErrorCode != 0) report += " (" + std::to_string(ErrorCode) + ")";
  if (HttpCode != 0) report += ", HTTP " + std::to_string(HttpCode);
  if (!ErrorMessage.empty()) report += ": " + ErrorMessage;
  if (ErrorDetails.is_object()) {
    for (const auto& [field, messages] : ErrorDetails.items()) {
      report += "\n" + field + ":";
      if (messages.is_array()) {
        for (const auto& message : messages) {
          if (message.is_string()) report += " " + message.get<std::string>();
        }
      }
    }
  }
  // The cut leaves room for the three dots: a report of 1200 bytes keeps its first 997 and ends at
  // exactly 1000.
  if (report.size() > kLongestReport) report = report.substr(0, kLongestReport - 3) + "...";
  return report;
}

BackendClient::BackendClient(std::shared_ptr<IHttpTransport> transport, BackendConfig config)
    : shared_(std::make_shared<Shared>()) {
  // The order matters: the default is filled in before the check, and the check comes before the
  // id is used as part of the default host name.
  if (config.titleId.empty()) config.titleId = std::string(kDefaultTitleId);
  if (!IsValidTitleId(config.titleId)) {
    throw std::invalid_argument("the backend title id must be letters and digits only");
  }
  if (config.baseUrl.empty()) config.baseUrl = DefaultBaseUrl(config.titleId);
  while (config.baseUrl.size() > 1 && config.baseUrl.back() == '/') config.baseUrl.pop_back();
  if (const std::string refused = HttpUrlPolicy::Check(config.baseUrl); !refused.empty()) {
    throw std::invalid_argument("the backend URL cannot be used: " + refused);
  }
  shared_->transport = std::move(transport);
  shared_->config = std::move(config);
}

std::string BackendClient::DefaultBaseUrl(std::string_view titleId) {
  return "https://" + std::string(titleId) + ".playfabapi.com";
}

const std::string& BackendClient::titleId() const { return shared_->config.titleId; }
const std::string& BackendClient::baseUrl() const { return shared_->config.baseUrl; }
bool BackendClient::IsClientLoggedIn() const { return !shared_->sessionTicket.empty(); }
std::optional<EntityKey> BackendClient::CurrentEntity() const { return shared_->entity; }
bool BackendClient::WaitIdle(std::chrono::milliseconds grace) {
  // Without a transport nothing was ever sent, so the client counts as idle at once.
  return !shared_->transport || shared_->transport->WaitIdle(grace);
}
std::string BackendClient::SessionTicketForTests() const { return shared_->sessionTicket; }
std::string BackendClient::EntityTokenForTests() const { return shared_->entityToken; }

// BackendAnswer is BackendResult of the same JSON type, so this goes through the same Exchange as
// the typed operations and gets the same refusals and logging.
Pending<BackendAnswer> BackendClient::Call(std::string_view path, BackendAuth auth, Json body) {
  return Exchange<Json>(shared_, path, auth, body, &TakeData);
}

Pending<BackendResult<LoginResult>> BackendClient::LoginWithAndroidDeviceID(
    std::string androidDeviceId, bool createAccount, CombinedInfoRequest info) {
  // Must come before the move into the body below, which leaves the parameter without its text.
  Debug::AddSecret(androidDeviceId);
  Json body = Json::object();
  body["TitleId"] = titleId();
  body["AndroidDeviceId"] = std::move(androidDeviceId);
  body["CreateAccount"] = createAccount;
  body["InfoRequestParameters"] = InfoRequestParameters(info);
  constexpr std::string_view path = "/Client/LoginWithAndroidDeviceID";
  // The shared_ptr converts to the weak pointer Login takes. BackendAuth::None lets this work
  // without a session, and also lets a signed-in client switch accounts.
  return Login(shared_, Exchange<LoginAnswer>(shared_, path, BackendAuth::None, body, &ReadLogin));
}

Pending<BackendResult<LoginResult>> BackendClient::LoginWithEmailAddress(std::string email,
                                                                         std::string password) {
  Debug::AddSecret(password);
  Json body = Json::object();
  body["TitleId"] = titleId();
  body["Email"] = std::move(email);
  body["Password"] = std::move(password);
  constexpr std::string_view path = "/Client/LoginWithEmailAddress";
  return Login(shared_, Exchange<LoginAnswer>(shared_, path, BackendAuth::None, body, &ReadLogin));
}

Pending<BackendResult<NoData>> BackendClient::LinkAndroidDeviceID(std::string androidDeviceId,
                                                                  bool forceLink) {
  Debug::AddSecret(androidDeviceId);
  Json body = Json::object();
  body["AndroidDeviceId"] = std::move(androidDeviceId);
  body["ForceLink"] = forceLink;
  constexpr std::string_view path = "/Client/LinkAndroidDeviceID";
  // Needs the session of an earlier login, since the body names only the device and the ticket
  // says which account to link.
  return Exchange<NoData>(shared_, path, BackendAuth::SessionTicket, body, &ReadNothing);
}

Pending<BackendResult<NoData>> BackendClient::AddUsernamePassword(std::string username,
                                                                  std::string email,
                                                                  std::string password) {
  Debug::AddSecret(password);
  Json body = Json::object();
  body["Username"] = std::move(username);
  body["Email"] = std::move(email);
  body["Password"] = std::move(password);
  constexpr std::string_view path = "/Client/AddUsernamePassword";
  return Exchange<NoData>(shared_, path, BackendAuth::SessionTicket, body, &ReadNothing);
}

Pending<BackendResult<NoData>> BackendClient::SendAccountRecoveryEmail(std::string email) {
  Json body = Json::object();
  // The title id goes in the body because no session ticket is sent that could identify the title,
  // as with the logins.
  body["TitleId"] = titleId();
  body["Email"] = std::move(email);
  constexpr std::string_view path = "/Client/SendAccountRecoveryEmail";
  return Exchange<NoData>(shared_, path, BackendAuth::None, body, &ReadNothing);
}

Pending<BackendResult<NoData>> BackendClient::UpdateUserData(
    const std::map<std::string, std::string>& data) {
  // Started as an object so that an empty map is sent as {} and not as null.
  Json values = Json::object();
  for (const auto& [key, value] : data) values[key] = value;
  Json body = Json::object();
  body["Data"] = std::move(values);
  constexpr std::string_view path = "/Client/UpdateUserData";
  return Exchange<NoData>(shared_, path, BackendAuth::SessionTicket, body, &ReadNothing);
}

Pending<BackendResult<GetUserDataResult>> BackendClient::GetUserData(
    const std::vector<std::string>& keys) {
  Json body = Json::object();
  // The vector becomes a JSON array in the same order; an empty one is sent as [].
  body["Keys"] = keys;
  constexpr std::string_view path = "/Client/GetUserData";
  return Exchange<GetUserDataResult>(shared_, path, BackendAuth::SessionTicket, body,
                                     &ReadUserData);
}

Pending<BackendResult<GetTimeResult>> BackendClient::GetTime() {
  constexpr std::string_view path = "/Client/GetTime";
  // The empty object is sent as the body "{}", so the request still carries valid JSON.
  return Exchange<GetTimeResult>(shared_, path, BackendAuth::SessionTicket, Json::object(),
                                 &ReadTime);
}

Pending<BackendResult<ExecuteFunctionResult>> BackendClient::ExecuteFunction(
    ExecuteFunctionRequest request) {
  Json body = Json::object();
  // The request is this call's own copy, so filling in the entity does not change the caller's.
  // Without a login both the entity and its token are missing, and Exchange then refuses the call.
  if (!request.Entity) request.Entity = shared_->entity;
  if (request.Entity) body["Entity"] = {{"Id", request.Entity->Id}, {"Type", request.Entity->Type}};
  body["FunctionName"] = request.FunctionName;
  // An unset parameter leaves the member out, while one set to JSON null is sent as null.
  if (request.FunctionParameter) body["FunctionParameter"] = *request.FunctionParameter;
  constexpr std::string_view path = "/CloudScript/ExecuteFunction";
  return Exchange<ExecuteFunctionResult>(shared_, path, BackendAuth::EntityToken, body,
                                         &ReadFunction);
}

}  // namespace Platform
