#include "platform/services/BackendClient.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"

namespace Platform {

struct BackendClient::Shared {
  std::shared_ptr<IHttpTransport> transport;
  BackendConfig config;
  std::string sessionTicket;
  std::string entityToken;
  std::optional<EntityKey> entity;
};

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr int kConnectionErrorCode = 2;

BackendError ConnectionError(std::string_view path, std::string message) {
  BackendError error;
  error.ApiEndpoint = std::string(path);
  error.Error = "ConnectionError";
  error.ErrorCode = kConnectionErrorCode;
  error.ErrorMessage = std::move(message);
  return error;
}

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
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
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

std::string TextMember(const Json& object, const char* name) {
  const auto member = object.find(name);
  return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

int IntMember(const Json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || !member->is_number_integer()) return 0;
  const auto value = member->get<std::int64_t>();
  return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
}

BackendAnswer Interpret(std::string_view path, const HttpResponse& response) {
  BackendAnswer answer;
  if (!response.answered()) {
    answer.error = ConnectionError(path, response.error);
    return answer;
  }
  const int status = static_cast<int>(response.status);
  if (NestingDepth(response.body) > BackendClient::kDeepestAnswer) {
    answer.error = InvalidResponse(path, status, "the answer is nested too deeply");
    return answer;
  }
  const Json body = Json::parse(response.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    answer.error = InvalidResponse(
        path, status, "HTTP " + std::to_string(status) + " with an answer that is not JSON");
    return answer;
  }
  if (status == 200) {
    const auto data = body.find("data");
    if (IntMember(body, "code") == 200 && data != body.end() && data->is_object()) {
      answer.outcome = BackendOutcome::Success;
      answer.value = *data;
    } else {
      answer.error = InvalidResponse(path, status, "the answer has no data");
    }
    return answer;
  }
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
  return "ended";
}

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
    offline.error = ConnectionError(path, "no backend is set up");
    return Pending<BackendResult<T>>::Completed(std::move(offline));
  }
  request.body = body.dump();
  PendingSource<BackendResult<T>> source;
  shared->transport->Post(
      std::move(request), [source, read, path = std::string(path),
                           started = Clock::now()](HttpResponse response) mutable {
        BackendResult<T> result = ReadAnswer(path, response, read);
        LogRequest(path, result.outcome, result.error, started);
        MainThreadQueue::Post([source = std::move(source), result = std::move(result)]() mutable {
          source.Complete(std::move(result));
        });
      });
  return source.GetPending();
}

bool TakeData(Json& data, Json& out, std::string&) {
  out = std::move(data);
  return true;
}

bool ReadNothing(Json&, NoData&, std::string&) { return true; }

// The description requires every flag; the unused ones go as false.
Json ProfileConstraints(bool showDisplayName) {
  Json constraints = Json::object();
  for (const char* name :
       {"ShowAvatarUrl", "ShowBannedUntil", "ShowCampaignAttributions", "ShowContactEmailAddresses",
        "ShowCreated", "ShowDisplayName", "ShowExperimentVariants", "ShowLastLogin",
        "ShowLinkedAccounts", "ShowLocations", "ShowMemberships", "ShowOrigination",
        "ShowPushNotificationRegistrations", "ShowStatistics", "ShowTags",
        "ShowTotalValueToDateInUsd", "ShowValuesToDate"}) {
    constraints[name] = false;
  }
  constraints["ShowDisplayName"] = showDisplayName;
  return constraints;
}

Json InfoRequestParameters(const CombinedInfoRequest& info) {
  Json parameters = Json::object();
  for (const char* name :
       {"GetCharacterInventories", "GetCharacterList", "GetPlayerProfile", "GetPlayerStatistics",
        "GetTitleData", "GetUserAccountInfo", "GetUserData", "GetUserInventory",
        "GetUserReadOnlyData", "GetUserVirtualCurrency"}) {
    parameters[name] = false;
  }
  parameters["GetPlayerProfile"] = info.GetPlayerProfile;
  parameters["ProfileConstraints"] = ProfileConstraints(info.ShowDisplayName);
  return parameters;
}

// A login's answer: the identity for the game and the session for the client.
struct LoginAnswer {
  LoginResult result;
  std::string sessionTicket;
  std::string entityToken;
};

bool ReadLogin(Json& data, LoginAnswer& out, std::string& problem) {
  const auto token = data.find("EntityToken");
  const Json* entity = nullptr;
  if (token != data.end() && token->is_object()) {
    if (const auto found = token->find("Entity"); found != token->end() && found->is_object()) {
      entity = &*found;
    }
  }
  out.sessionTicket = TextMember(data, "SessionTicket");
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
  const BackendResult<LoginAnswer> answer = co_await std::move(call);
  BackendResult<LoginResult> result;
  result.outcome = answer.outcome;
  result.error = answer.error;
  if (answer.ok()) {
    Debug::AddSecret(answer.value.sessionTicket);
    Debug::AddSecret(answer.value.entityToken);
    const auto shared = weak.lock();
    if (!shared) throw PendingFailure("the backend client was closed");
    shared->sessionTicket = answer.value.sessionTicket;
    shared->entityToken = answer.value.entityToken;
    shared->entity = answer.value.result.Entity;
    result.value = answer.value.result;
  }
  co_return result;
}

bool ReadUserData(Json& data, GetUserDataResult& out, std::string& problem) {
  const auto records = data.find("Data");
  if (records == data.end() || records->is_null()) return true;
  if (!records->is_object()) {
    problem = "the user data is not an object";
    return false;
  }
  for (const auto& [key, record] : records->items()) {
    if (!record.is_object()) continue;
    const auto value = record.find("Value");
    if (value != record.end() && value->is_string()) out.Data[key] = value->get<std::string>();
  }
  return true;
}

bool ReadTime(Json& data, GetTimeResult& out, std::string& problem) {
  const auto time = data.find("Time");
  if (time == data.end() || !time->is_string() ||
      !DateTime::TryParseIso(time->get<std::string>(), out.Time)) {
    problem = "the answer has no readable Time";
    return false;
  }
  return true;
}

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

std::vector<std::string> TextList(const Json& object, const char* name) {
  std::vector<std::string> texts;
  const auto list = object.find(name);
  if (list == object.end() || !list->is_array()) return texts;
  for (const auto& item : *list) {
    if (item.is_string()) texts.push_back(item.get<std::string>());
  }
  return texts;
}

std::int64_t Int64Member(const Json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || !member->is_number_integer()) return 0;
  return member->get<std::int64_t>();
}

bool ReadLeaderboard(Json& data, GetLeaderboardAroundPlayerResult& out, std::string& problem) {
  const auto board = data.find("Leaderboard");
  if (board == data.end() || board->is_null()) return true;
  if (!board->is_array()) {
    problem = "the leaderboard is not a list";
    return false;
  }
  for (const auto& row : *board) {
    if (!row.is_object()) continue;
    PlayerLeaderboardEntry entry;
    if (const auto name = row.find("DisplayName"); name != row.end() && name->is_string()) {
      entry.DisplayName = name->get<std::string>();
    }
    entry.PlayFabId = TextMember(row, "PlayFabId");
    entry.Position = IntMember(row, "Position");
    entry.StatValue = Int64Member(row, "StatValue");
    out.Leaderboard.push_back(std::move(entry));
  }
  out.Version = IntMember(data, "Version");
  return true;
}

bool ReadTrade(Json& data, TradeInfo& out, std::string& problem) {
  const auto trade = data.find("Trade");
  if (trade == data.end() || !trade->is_object()) {
    problem = "the answer has no Trade";
    return false;
  }
  out.TradeId = TextMember(*trade, "TradeId");
  out.OfferingPlayerId = TextMember(*trade, "OfferingPlayerId");
  out.Status = TextMember(*trade, "Status");
  out.OfferedInventoryInstanceIds = TextList(*trade, "OfferedInventoryInstanceIds");
  out.AllowedPlayerIds = TextList(*trade, "AllowedPlayerIds");
  out.AcceptedInventoryInstanceIds = TextList(*trade, "AcceptedInventoryInstanceIds");
  if (const auto accepted = trade->find("AcceptedPlayerId");
      accepted != trade->end() && accepted->is_string()) {
    out.AcceptedPlayerId = accepted->get<std::string>();
  }
  if (out.TradeId.empty()) {
    problem = "the trade has no TradeId";
    return false;
  }
  return true;
}

bool ReadUploads(Json& data, InitiateFileUploadsResult& out, std::string& problem) {
  const auto details = data.find("UploadDetails");
  if (details == data.end() || !details->is_array()) {
    problem = "the answer has no UploadDetails";
    return false;
  }
  for (const auto& detail : *details) {
    if (!detail.is_object()) continue;
    out.UploadDetails.push_back({TextMember(detail, "FileName"), TextMember(detail, "UploadUrl")});
  }
  out.ProfileVersion = IntMember(data, "ProfileVersion");
  return true;
}

bool ReadFiles(Json& data, GetFilesResult& out, std::string& problem) {
  const auto metadata = data.find("Metadata");
  if (metadata != data.end() && !metadata->is_null()) {
    if (!metadata->is_object()) {
      problem = "the file metadata is not an object";
      return false;
    }
    for (const auto& [name, file] : metadata->items()) {
      if (!file.is_object()) continue;
      EntityFileMetadata entry;
      entry.FileName = TextMember(file, "FileName");
      if (entry.FileName.empty()) entry.FileName = name;
      entry.DownloadUrl = TextMember(file, "DownloadUrl");
      entry.Checksum = TextMember(file, "Checksum");
      entry.Size = Int64Member(file, "Size");
      out.Metadata[name] = std::move(entry);
    }
  }
  out.ProfileVersion = IntMember(data, "ProfileVersion");
  return true;
}

Json EntityFilesBody(const std::optional<EntityKey>& entity,
                     std::optional<std::vector<std::string>> fileNames) {
  Json body = Json::object();
  if (entity) body["Entity"] = {{"Id", entity->Id}, {"Type", entity->Type}};
  if (fileNames) body["FileNames"] = std::move(*fileNames);
  return body;
}

// An entity file's upload or download, straight to the address given: no
// credential goes with it, and the address (which may hold an access token) and the
// content stay out of the log.
Pending<FileTransferResult> Transfer(const std::shared_ptr<BackendClient::Shared>& shared,
                                     HttpMethod method, std::string url, std::string content) {
  const char* what = method == HttpMethod::Put ? "Backend file upload" : "Backend file download";
  if (const std::string refused = HttpUrlPolicy::Check(url); !refused.empty()) {
    FileTransferResult result;
    result.error = "the file address cannot be used: " + refused;
    Debug::Log(std::string(what) + " refused: " + refused);
    return Pending<FileTransferResult>::Completed(std::move(result));
  }
  if (!shared->transport) {
    FileTransferResult result;
    result.error = "no backend is set up";
    return Pending<FileTransferResult>::Completed(std::move(result));
  }
  HttpRequest request;
  request.url = std::move(url);
  request.method = method;
  if (method == HttpMethod::Put) {
    request.headers.push_back({"Content-Type", "application/octet-stream"});
    request.body = std::move(content);
  }
  PendingSource<FileTransferResult> source;
  shared->transport->Post(
      std::move(request), [source, what, started = Clock::now()](HttpResponse response) mutable {
        FileTransferResult result;
        result.HttpCode = response.status;
        if (!response.answered()) {
          result.error = response.error;
        } else if (response.status < 200 || response.status > 299) {
          result.error = "HTTP " + std::to_string(response.status);
        } else {
          result.ok = true;
          result.body = std::move(response.body);
        }
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
        Debug::Log(std::string(what) + (result.ok ? " succeeded" : " failed: " + result.error) +
                   " in " + std::to_string(took) + " ms");
        MainThreadQueue::Post([source = std::move(source), result = std::move(result)]() mutable {
          source.Complete(std::move(result));
        });
      });
  return source.GetPending();
}

}  // namespace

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
  if (report.size() > kLongestReport) report = report.substr(0, kLongestReport - 3) + "...";
  return report;
}

BackendClient::BackendClient(std::shared_ptr<IHttpTransport> transport, BackendConfig config)
    : shared_(std::make_shared<Shared>()) {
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
  return !shared_->transport || shared_->transport->WaitIdle(grace);
}
std::string BackendClient::SessionTicketForTests() const { return shared_->sessionTicket; }
std::string BackendClient::EntityTokenForTests() const { return shared_->entityToken; }

Pending<BackendAnswer> BackendClient::Call(std::string_view path, BackendAuth auth, Json body) {
  return Exchange<Json>(shared_, path, auth, body, &TakeData);
}

Pending<BackendResult<LoginResult>> BackendClient::LoginWithAndroidDeviceID(
    std::string androidDeviceId, bool createAccount, CombinedInfoRequest info) {
  Debug::AddSecret(androidDeviceId);
  Json body = Json::object();
  body["TitleId"] = titleId();
  body["AndroidDeviceId"] = std::move(androidDeviceId);
  body["CreateAccount"] = createAccount;
  body["InfoRequestParameters"] = InfoRequestParameters(info);
  constexpr std::string_view path = "/Client/LoginWithAndroidDeviceID";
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
  body["TitleId"] = titleId();
  body["Email"] = std::move(email);
  constexpr std::string_view path = "/Client/SendAccountRecoveryEmail";
  return Exchange<NoData>(shared_, path, BackendAuth::None, body, &ReadNothing);
}

Pending<BackendResult<NoData>> BackendClient::UpdateUserData(
    const std::map<std::string, std::string>& data) {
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
  body["Keys"] = keys;
  constexpr std::string_view path = "/Client/GetUserData";
  return Exchange<GetUserDataResult>(shared_, path, BackendAuth::SessionTicket, body,
                                     &ReadUserData);
}

Pending<BackendResult<GetTimeResult>> BackendClient::GetTime() {
  constexpr std::string_view path = "/Client/GetTime";
  return Exchange<GetTimeResult>(shared_, path, BackendAuth::SessionTicket, Json::object(),
                                 &ReadTime);
}

Pending<BackendResult<ExecuteFunctionResult>> BackendClient::ExecuteFunction(
    ExecuteFunctionRequest request) {
  Json body = Json::object();
  if (!request.Entity) request.Entity = shared_->entity;
  if (request.Entity) body["Entity"] = {{"Id", request.Entity->Id}, {"Type", request.Entity->Type}};
  body["FunctionName"] = request.FunctionName;
  if (request.FunctionParameter) body["FunctionParameter"] = *request.FunctionParameter;
  constexpr std::string_view path = "/CloudScript/ExecuteFunction";
  return Exchange<ExecuteFunctionResult>(shared_, path, BackendAuth::EntityToken, body,
                                         &ReadFunction);
}

Pending<BackendResult<LoginResult>> BackendClient::LoginWithCustomID(std::string customId,
                                                                     bool createAccount,
                                                                     CombinedInfoRequest info) {
  Debug::AddSecret(customId);
  Json body = Json::object();
  body["TitleId"] = titleId();
  body["CustomId"] = std::move(customId);
  body["CreateAccount"] = createAccount;
  body["InfoRequestParameters"] = InfoRequestParameters(info);
  constexpr std::string_view path = "/Client/LoginWithCustomID";
  return Login(shared_, Exchange<LoginAnswer>(shared_, path, BackendAuth::None, body, &ReadLogin));
}

Pending<BackendResult<NoData>> BackendClient::LinkCustomID(std::string customId, bool forceLink) {
  Debug::AddSecret(customId);
  Json body = Json::object();
  body["CustomId"] = std::move(customId);
  body["ForceLink"] = forceLink;
  constexpr std::string_view path = "/Client/LinkCustomID";
  return Exchange<NoData>(shared_, path, BackendAuth::SessionTicket, body, &ReadNothing);
}

Pending<BackendResult<LoginResult>> BackendClient::LoginWithIOSDeviceID(std::string deviceId,
                                                                        bool createAccount,
                                                                        CombinedInfoRequest info) {
  Debug::AddSecret(deviceId);
  Json body = Json::object();
  body["TitleId"] = titleId();
  body["DeviceId"] = std::move(deviceId);
  body["CreateAccount"] = createAccount;
  body["InfoRequestParameters"] = InfoRequestParameters(info);
  constexpr std::string_view path = "/Client/LoginWithIOSDeviceID";
  return Login(shared_, Exchange<LoginAnswer>(shared_, path, BackendAuth::None, body, &ReadLogin));
}

Pending<BackendResult<NoData>> BackendClient::LinkIOSDeviceID(std::string deviceId,
                                                              bool forceLink) {
  Debug::AddSecret(deviceId);
  Json body = Json::object();
  body["DeviceId"] = std::move(deviceId);
  body["ForceLink"] = forceLink;
  constexpr std::string_view path = "/Client/LinkIOSDeviceID";
  return Exchange<NoData>(shared_, path, BackendAuth::SessionTicket, body, &ReadNothing);
}

Pending<BackendResult<GetLeaderboardAroundPlayerResult>> BackendClient::GetLeaderboardAroundPlayer(
    std::string statisticName, int maxResultsCount, bool showDisplayName) {
  Json body = Json::object();
  body["StatisticName"] = std::move(statisticName);
  body["MaxResultsCount"] = maxResultsCount;
  body["ProfileConstraints"] = ProfileConstraints(showDisplayName);
  constexpr std::string_view path = "/Client/GetLeaderboardAroundPlayer";
  return Exchange<GetLeaderboardAroundPlayerResult>(shared_, path, BackendAuth::SessionTicket, body,
                                                    &ReadLeaderboard);
}

Pending<BackendResult<NoData>> BackendClient::UpdatePlayerStatistics(
    std::vector<StatisticUpdate> statistics) {
  Json updates = Json::array();
  for (auto& update : statistics) {
    updates.push_back(
        {{"StatisticName", std::move(update.StatisticName)}, {"Value", update.Value}});
  }
  Json body = Json::object();
  body["Statistics"] = std::move(updates);
  constexpr std::string_view path = "/Client/UpdatePlayerStatistics";
  return Exchange<NoData>(shared_, path, BackendAuth::SessionTicket, body, &ReadNothing);
}

Pending<BackendResult<TradeInfo>> BackendClient::OpenTrade(
    std::vector<std::string> offeredInventoryInstanceIds,
    std::vector<std::string> allowedPlayerIds) {
  Json body = Json::object();
  if (!allowedPlayerIds.empty()) body["AllowedPlayerIds"] = std::move(allowedPlayerIds);
  body["OfferedInventoryInstanceIds"] = std::move(offeredInventoryInstanceIds);
  constexpr std::string_view path = "/Client/OpenTrade";
  return Exchange<TradeInfo>(shared_, path, BackendAuth::SessionTicket, body, &ReadTrade);
}

Pending<BackendResult<TradeInfo>> BackendClient::AcceptTrade(
    std::string tradeId, std::string offeringPlayerId,
    std::vector<std::string> acceptedInventoryInstanceIds) {
  Json body = Json::object();
  body["AcceptedInventoryInstanceIds"] = std::move(acceptedInventoryInstanceIds);
  body["OfferingPlayerId"] = std::move(offeringPlayerId);
  body["TradeId"] = std::move(tradeId);
  constexpr std::string_view path = "/Client/AcceptTrade";
  return Exchange<TradeInfo>(shared_, path, BackendAuth::SessionTicket, body, &ReadTrade);
}

Pending<BackendResult<TradeInfo>> BackendClient::CancelTrade(std::string tradeId) {
  Json body = Json::object();
  body["TradeId"] = std::move(tradeId);
  constexpr std::string_view path = "/Client/CancelTrade";
  return Exchange<TradeInfo>(shared_, path, BackendAuth::SessionTicket, body, &ReadTrade);
}

Pending<BackendResult<NoData>> BackendClient::RemoveUserData(
    const std::vector<std::string>& keysToRemove) {
  Json body = Json::object();
  body["KeysToRemove"] = keysToRemove;
  constexpr std::string_view path = "/Client/UpdateUserData";
  return Exchange<NoData>(shared_, path, BackendAuth::SessionTicket, body, &ReadNothing);
}

Pending<BackendResult<InitiateFileUploadsResult>> BackendClient::InitiateFileUploads(
    std::vector<std::string> fileNames) {
  constexpr std::string_view path = "/File/InitiateFileUploads";
  return Exchange<InitiateFileUploadsResult>(shared_, path, BackendAuth::EntityToken,
                                             EntityFilesBody(shared_->entity, std::move(fileNames)),
                                             &ReadUploads);
}

Pending<BackendResult<NoData>> BackendClient::FinalizeFileUploads(
    std::vector<std::string> fileNames) {
  constexpr std::string_view path = "/File/FinalizeFileUploads";
  return Exchange<NoData>(shared_, path, BackendAuth::EntityToken,
                          EntityFilesBody(shared_->entity, std::move(fileNames)), &ReadNothing);
}

Pending<BackendResult<NoData>> BackendClient::AbortFileUploads(std::vector<std::string> fileNames) {
  constexpr std::string_view path = "/File/AbortFileUploads";
  return Exchange<NoData>(shared_, path, BackendAuth::EntityToken,
                          EntityFilesBody(shared_->entity, std::move(fileNames)), &ReadNothing);
}

Pending<BackendResult<GetFilesResult>> BackendClient::GetFiles() {
  constexpr std::string_view path = "/File/GetFiles";
  return Exchange<GetFilesResult>(shared_, path, BackendAuth::EntityToken,
                                  EntityFilesBody(shared_->entity, std::nullopt), &ReadFiles);
}

Pending<BackendResult<NoData>> BackendClient::DeleteFiles(std::vector<std::string> fileNames) {
  constexpr std::string_view path = "/File/DeleteFiles";
  return Exchange<NoData>(shared_, path, BackendAuth::EntityToken,
                          EntityFilesBody(shared_->entity, std::move(fileNames)), &ReadNothing);
}

Pending<FileTransferResult> BackendClient::UploadFile(std::string url, std::string content) {
  return Transfer(shared_, HttpMethod::Put, std::move(url), std::move(content));
}

Pending<FileTransferResult> BackendClient::DownloadFile(std::string url) {
  return Transfer(shared_, HttpMethod::Get, std::move(url), {});
}

}  // namespace Platform
