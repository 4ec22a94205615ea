// The Client API: sign-in, linking, e-mail accounts, player data, server time,
// statistics and trades.
#include <cctype>

#include "ApiError.h"
#include "Crypto.h"
#include "Operations.h"

namespace BackendServer {

namespace {

using nlohmann::json;

// Shared by sign-in and linking, so an identifier that can be linked to an account is never too
// long to sign in with afterwards.
constexpr size_t kMaxIdLength = 128;

// The flags of combined-info requests. The description marks them required, but
// the backend answers a request that names only some of them and takes a missing
// flag as false, so this server does too; a flag that is there must be a boolean.
constexpr std::initializer_list<const char*> kInfoFlags = {
    "GetUserAccountInfo",  "GetUserInventory",        "GetUserVirtualCurrency", "GetUserData",
    "GetUserReadOnlyData", "GetCharacterInventories", "GetCharacterList",       "GetTitleData",
    "GetPlayerStatistics", "GetPlayerProfile"};
// Serves for type checking: ReadProfileConstraints runs over the whole list, though just three of
// these flags change an answer.
constexpr std::initializer_list<const char*> kProfileFlags = {"ShowDisplayName",
                                                              "ShowCreated",
                                                              "ShowOrigination",
                                                              "ShowLastLogin",
                                                              "ShowBannedUntil",
                                                              "ShowStatistics",
                                                              "ShowCampaignAttributions",
                                                              "ShowPushNotificationRegistrations",
                                                              "ShowLinkedAccounts",
                                                              "ShowContactEmailAddresses",
                                                              "ShowTotalValueToDateInUsd",
                                                              "ShowValuesToDate",
                                                              "ShowTags",
                                                              "ShowLocations",
                                                              "ShowAvatarUrl",
                                                              "ShowMemberships",
                                                              "ShowExperimentVariants"};

// The defaults describe a request without ProfileConstraints: the display name is shown and
// nothing else. Once constraints are given, ReadProfileConstraints overwrites all three members.
struct ProfileView {
  bool displayName = true;
  bool created = false;
  bool lastLogin = false;
};

// Folds "absent" and "false" into one value. Callers that must tell the two apart have to use
// OptionalBool themselves.
bool Flag(const RequestReader& object, const char* name) {
  return object.OptionalBool(name).value_or(false);
}

// Absent and empty constraints differ. Without the object the view keeps its defaults and shows
// the display name; with an empty object every flag reads as false, so the name is hidden too.
// {"ShowCreated": true} gives created = true, displayName = false, lastLogin = false.
ProfileView ReadProfileConstraints(const std::optional<RequestReader>& constraints) {
  ProfileView view;
  if (!constraints) return view;
  // Reads each known flag just for its type check, so a malformed flag is noticed even when this
  // server has no use for it. The cast to void marks the result as deliberately dropped.
  for (const char* name : kProfileFlags) (void)constraints->OptionalBool(name);
  view.displayName = Flag(*constraints, "ShowDisplayName");
  view.created = Flag(*constraints, "ShowCreated");
  view.lastLogin = Flag(*constraints, "ShowLastLogin");
  return view;
}

// The parsed form of InfoRequestParameters. It is filled before the sign-in happens and turned
// into JSON by InfoPayload afterwards, so it holds plain values and no reference into the request.
struct InfoRequest {
  bool accountInfo = false;
  bool userData = false;
  bool readOnlyData = false;
  bool profile = false;
  bool statistics = false;
  bool inventory = false;
  bool currency = false;
  bool characters = false;
  bool characterInventories = false;
  bool titleData = false;
  std::vector<std::string> userDataKeys;
  ProfileView profileView;
};

// nullopt means that InfoRequestParameters was not sent, and LoginResult then leaves out
// InfoResultPayload. An object with all flags false is a different case: the payload is present
// and holds just the two data versions.
std::optional<InfoRequest> ReadInfoRequest(const RequestReader& body) {
  const auto info = body.OptionalObject("InfoRequestParameters");
  if (!info) return std::nullopt;
  for (const char* name : kInfoFlags) (void)info->OptionalBool(name);
  InfoRequest request;
  request.accountInfo = Flag(*info, "GetUserAccountInfo");
  request.userData = Flag(*info, "GetUserData");
  request.readOnlyData = Flag(*info, "GetUserReadOnlyData");
  request.profile = Flag(*info, "GetPlayerProfile");
  request.statistics = Flag(*info, "GetPlayerStatistics");
  request.inventory = Flag(*info, "GetUserInventory");
  request.currency = Flag(*info, "GetUserVirtualCurrency");
  request.characters = Flag(*info, "GetCharacterList");
  request.characterInventories = Flag(*info, "GetCharacterInventories");
  request.titleData = Flag(*info, "GetTitleData");
  // A missing list becomes an empty one, which InfoPayload hands to the store unchanged. The three
  // lists read after it are checked for form and then dropped, as they have no member in
  // InfoRequest.
  request.userDataKeys = info->OptionalStringList("UserDataKeys", 100, kMaxKeyLength)
                             .value_or(std::vector<std::string>{});
  (void)info->OptionalStringList("UserReadOnlyDataKeys", 100, kMaxKeyLength);
  (void)info->OptionalStringList("TitleDataKeys", 100, kMaxKeyLength);
  (void)info->OptionalStringList("PlayerStatisticNames", 100, kMaxKeyLength);
  request.profileView = ReadProfileConstraints(info->OptionalObject("ProfileConstraints"));
  return request;
}

// Starts from json::object() so that a player without records yields {} and not null, which is
// what a default json value would serialize to.
json UserDataJson(const UserData& data) {
  json records = json::object();
  for (const auto& [key, record] : data.records) {
    records[key] = {{"Value", record.value},
                    {"LastUpdated", IsoTime(record.lastUpdated)},
                    {"Permission", record.permission}};
  }
  return records;
}

// PlayerId and TitleId are always present. A requested field that the account lacks, such as the
// display name of a player who never set one, is left out and not written as null.
json ProfileJson(const Account& account, const ProfileView& view, const OperationContext& context) {
  json profile{{"PlayerId", account.playfabId}, {"TitleId", context.settings.titleId}};
  if (view.displayName && account.displayName) profile["DisplayName"] = *account.displayName;
  if (view.created) profile["Created"] = IsoTime(account.created);
  if (view.lastLogin && account.lastLogin) profile["LastLogin"] = IsoTime(*account.lastLogin);
  return profile;
}

// Each section appears only when its flag was set, so a client can tell "not asked for" (no
// member) from "nothing there" (an empty object or list).
json InfoPayload(const Session& session, const InfoRequest& request, OperationContext& context) {
  const Account& account = session.account;
  json payload{{"UserDataVersion", account.dataVersion}, {"UserReadOnlyDataVersion", 0}};
  if (request.accountInfo) {
    json info{{"PlayFabId", account.playfabId},
              {"Created", IsoTime(account.created)},
              {"TitleInfo",
               {{"Created", IsoTime(account.created)},
                {"isBanned", false},
                {"TitlePlayerAccount", {{"Id", account.entityId}, {"Type", kEntityType}}}}}};
    // Username, e-mail and display name are optional on the account. An account created from a
    // device identifier alone can lack them, and the optional must be tested before it is
    // dereferenced.
    if (account.username) info["Username"] = *account.username;
    if (account.email) info["PrivateInfo"] = {{"Email", *account.email}};
    if (account.displayName) info["TitleInfo"]["DisplayName"] = *account.displayName;
    payload["AccountInfo"] = std::move(info);
  }
  // The final false asks for the player's own view, without the restriction to public keys that
  // GetUserData applies to other players. UserDataKeys is passed on as the client wrote it.
  if (request.userData) {
    payload["UserData"] =
        UserDataJson(context.store.GetUserData(account.playfabId, request.userDataKeys, false));
  }
  // These sections have no data behind them here. The empty value has the JSON type the client
  // expects, an object for keyed data and an array for lists, so its parser sees a well-formed
  // section.
  if (request.readOnlyData) payload["UserReadOnlyData"] = json::object();
  if (request.titleData) payload["TitleData"] = json::object();
  if (request.inventory) payload["UserInventory"] = json::array();
  if (request.currency) payload["UserVirtualCurrency"] = json::object();
  if (request.characters) payload["CharacterList"] = json::array();
  if (request.characterInventories) payload["CharacterInventories"] = json::array();
  if (request.statistics) {
    json statistics = json::array();
    for (const auto& [name, value] : context.store.PlayerStatistics(account.playfabId)) {
      statistics.push_back({{"StatisticName", name}, {"Value", value}, {"Version", 0}});
    }
    payload["PlayerStatistics"] = std::move(statistics);
  }
  // As on the backend, a player signed in for the first time has no profile yet.
  if (request.profile && !session.newlyCreated) {
    payload["PlayerProfile"] = ProfileJson(account, request.profileView, context);
  }
  return payload;
}

// Common end of every sign-in, whether by device, custom identifier or e-mail, so all of them
// answer in the same shape. It reads the finished session and changes nothing in the store itself.
json LoginResult(const Session& session, const std::optional<InfoRequest>& info,
                 OperationContext& context) {
  json result{
      {"SessionTicket", session.sessionTicket},
      {"PlayFabId", session.account.playfabId},
      {"NewlyCreated", session.newlyCreated},
      {"SettingsForUser",
       {{"NeedsAttribution", false}, {"GatherDeviceInfo", false}, {"GatherFocusInfo", false}}},
      {"EntityToken",
       {{"EntityToken", session.entityToken},
        {"TokenExpiration", IsoTime(session.expires)},
        {"Entity", {{"Id", session.account.entityId}, {"Type", kEntityType}}}}}};
  // Absent when the session carries no earlier login, so clients must not count on the member.
  if (session.previousLogin) result["LastLoginTime"] = IsoTime(*session.previousLogin);
  if (info) result["InfoResultPayload"] = InfoPayload(session, *info, context);
  return result;
}

// Compares the title without regard to case by raising both sides to upper case: "ab12" matches a
// configured "AB12". It runs in the operations that need no session ticket, ahead of their other
// fields, so a client set up for another title gets InvalidTitleId first.
void CheckTitle(const RequestReader& body, const OperationContext& context) {
  std::string title = body.String("TitleId", 1, 64);
  std::string expected = context.settings.titleId;
  // The cast to unsigned char is required: std::toupper has undefined behavior for negative
  // values, which a plain char holds for non-ASCII bytes on many platforms.
  for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (title != expected) {
    throw ApiError(Errors::InvalidTitleId, "Invalid title id",
                   json{{"TitleId", {"This server serves another title."}}});
  }
}

// The length is checked before the form, so IsValidEmail sees between 1 and 254 characters.
// Sign-in, registration and recovery share this function and so accept the same addresses.
std::string ReadEmail(const RequestReader& body) {
  std::string email = body.String("Email", 1, 254);
  if (!IsValidEmail(email)) body.Fail("Email", "Email address is not valid.");
  return email;
}

// One range for registering and signing in. A password outside 6 to 100 is refused as a malformed
// request, before an account is looked up or a hash computed.
std::string ReadPassword(const RequestReader& body) { return body.String("Password", 6, 100); }

// Shared body of the three identifier sign-ins; idMember is the request field that carries the
// identifier, for example "CustomId". CreateAccount counts as false when missing, so an unknown
// identifier does not ask the store for a new account unless the client says so.
json SignInWith(IdentityKind kind, const char* idMember, OperationContext& context,
                const json& request) {
  const RequestReader body(request);
  CheckTitle(body, context);
  const std::string id = body.String(idMember, 1, kMaxIdLength);
  const bool create = body.OptionalBool("CreateAccount").value_or(false);
  // Must stay ahead of the store call. A bad flag or key list then fails the request before an
  // account could be created or a login recorded.
  const auto info = ReadInfoRequest(body);
  const Session session = context.store.SignInWithIdentity(kind, id, create, context.clock.Now(),
                                                           context.clock.RealNow());
  return LoginResult(session, info, context);
}

// The counterpart of SignInWith for a player who is already signed in: the account comes from the
// session, not from the request. ForceLink counts as false when missing; the store decides what
// happens with an identifier that is already in use.
json LinkWith(IdentityKind kind, const char* idMember, OperationContext& context,
              const json& request) {
  const RequestReader body(request);
  const std::string id = body.String(idMember, 1, kMaxIdLength);
  const bool force = body.OptionalBool("ForceLink").value_or(false);
  context.store.LinkIdentity(context.Signed(), kind, id, force);
  return json::object();
}

json LoginWithEmailAddress(OperationContext& context, const json& request) {
  const RequestReader body(request);
  CheckTitle(body, context);
  const std::string email = ReadEmail(body);
  const std::string password = ReadPassword(body);
  // As in SignInWith, the rest of the request is parsed before the password is checked, so a
  // malformed request costs no hashing and starts no session.
  const auto info = ReadInfoRequest(body);
  const auto found = context.store.FindByEmail(email);
  // An unknown address costs as much time as a wrong password and answers the same.
  if (!found) {
    Crypto::SpendPasswordCheckTime(password);
  }
  // The order of the two tests matters: found->second may be read only when an account was found,
  // and || stops at the first true operand.
  if (!found || !Crypto::VerifyPassword(password, found->second)) {
    throw ApiError(Errors::InvalidEmailOrPassword, "Invalid email address or password");
  }
  // Reached only after the password matched. The account is named by its id, and SignIn, unlike
  // SignInWithIdentity, has no option to create one.
  const Session session =
      context.store.SignIn(found->first.playfabId, context.clock.Now(), context.clock.RealNow());
  return LoginResult(session, info, context);
}

json AddUsernamePassword(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const std::string username = body.String("Username", 3, 20);
  // Iterating as unsigned char keeps std::isalnum within its valid input range. The length was
  // checked just before, so the loop sees at least three characters.
  for (unsigned char c : username) {
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') {
      throw ApiError(Errors::InvalidUsername, "Invalid username",
                     json{{"Username", {"Use letters, digits, '_', '-' and '.' only."}}});
    }
  }
  const std::string email = ReadEmail(body);
  const std::string password = ReadPassword(body);
  // Hashing comes last, after all fields passed, so a bad request does not pay for it. The store
  // receives the hash and never the plain password.
  context.store.AddUsernamePassword(context.Signed(), username, email,
                                    Crypto::HashPassword(password));
  return json{{"Username", username}};
}

json SendAccountRecoveryEmail(OperationContext& context, const json& request) {
  const RequestReader body(request);
  CheckTitle(body, context);
  const std::string email = ReadEmail(body);
  (void)body.OptionalString("EmailTemplateId", 64);
  // The store reports by its result whether the address belongs to an account, and false becomes
  // AccountNotFound. EmailTemplateId has no effect beyond its own check.
  if (!context.store.RecordRecoveryEmail(email, context.clock.Now())) {
    throw ApiError(Errors::AccountNotFound, "No account has this e-mail address");
  }
  return json::object();
}

// Removes spaces, tabs and line breaks at both ends and keeps those inside. For " a b " first is 1
// and last is 3, so substr(1, 3) gives "a b".
std::string TrimmedKey(const std::string& key) {
  const size_t first = key.find_first_not_of(" \t\r\n");
  // A key of nothing but whitespace becomes empty. Without this exit substr would be called with
  // npos and throw std::out_of_range.
  if (first == std::string::npos) return {};
  const size_t last = key.find_last_not_of(" \t\r\n");
  return key.substr(first, last - first + 1);
}

// Returns the trimmed key, and callers must store that and not raw, or a later lookup with a
// trimmed key would miss it. member is the request field to blame in the error.
std::string CheckedKey(const RequestReader& body, const char* member, const std::string& raw) {
  std::string key = TrimmedKey(raw);
  if (key.empty()) body.Fail(member, "Keys may not be empty.");
  // Needs the empty check above it, since front() on an empty string is undefined. Both checks
  // rely on Fail not returning.
  if (key.front() == '!') body.Fail(member, "Keys may not begin with '!'.");
  // Measured after trimming, so surrounding whitespace does not count, and in characters, while
  // the limit on values in UpdateUserData is in bytes.
  if (CharacterCount(key) > kMaxKeyLength) {
    throw ApiError(Errors::KeyLengthExceeded, "Key length exceeded",
                   json{{member,
                         {"The key '" + key.substr(0, 40) + "...' is longer than " +
                          std::to_string(kMaxKeyLength) + " characters."}}});
  }
  return key;
}

// Collects the whole request into one map before touching the store, so a request refused halfway,
// say for its fifth key, has written nothing.
json UpdateUserData(OperationContext& context, const json& request) {
  const RequestReader body(request);
  // A string means "write this value" and nullopt means "remove this key". An empty string is a
  // value like any other and does not remove the key.
  std::map<std::string, std::optional<std::string>> changes;
  size_t count = 0;
  if (const json* data = body.Raw("Data")) {
    if (!data->is_object()) body.Fail("Data", "The Data field must be an object.");
    // Counts the entries as sent, before trimming merges any. The count carries on into
    // KeysToRemove, so the limit applies to both together: 6 entries in Data and 5 removals count
    // as 11.
    count += data->size();
    if (count > kMaxKeysPerUpdate) {
      body.Fail("Data", "At most " + std::to_string(kMaxKeysPerUpdate) +
                            " keys may be written in one request.");
    }
    for (const auto& [raw, value] : data->items()) {
      const std::string key = CheckedKey(body, "Data", raw);
      // JSON null in Data is a second way to remove a key, equal to naming it in KeysToRemove.
      if (value.is_null()) {
        changes[key] = std::nullopt;
        continue;
      }
      if (!value.is_string()) body.Fail("Data", "The value of '" + key + "' must be a string.");
      const auto& text = value.get_ref<const std::string&>();
      if (text.size() > context.settings.valueSizeLimit) {
        throw ApiError(Errors::DataLengthExceeded, "Data length exceeded",
                       json{{"Data",
                             {"The value of '" + key + "' is " + std::to_string(text.size()) +
                              " bytes; the limit is " +
                              std::to_string(context.settings.valueSizeLimit) + "."}}});
      }
      // Two raw keys that trim to the same text, such as " a" and "a", share one entry, and the
      // one visited later wins.
      changes[key] = text;
    }
  }
  const auto removals = body.OptionalStringList("KeysToRemove", kMaxKeysPerUpdate, 1000);
  if (removals) {
    count += removals->size();
    if (count > kMaxKeysPerUpdate) {
      body.Fail("KeysToRemove", "At most " + std::to_string(kMaxKeysPerUpdate) +
                                    " keys may be written or removed in one request.");
    }
    for (const auto& raw : *removals) {
      const std::string key = CheckedKey(body, "KeysToRemove", raw);
      // Only a real write conflicts with a removal. A key set to null in Data and also listed in
      // KeysToRemove is accepted, as is a key listed twice. Testing count first keeps operator[]
      // from inserting an entry during the check.
      if (changes.count(key) && changes[key]) {
        throw ApiError(Errors::DeleteKeyConflict, "Key both written and removed",
                       json{{"KeysToRemove", {"'" + key + "' is also written in Data."}}});
      }
      changes[key] = std::nullopt;
    }
  }
  // One permission goes with the whole update. A request that leaves it out passes "Private", so a
  // client that wants a key public has to say so with each write.
  std::string permission = "Private";
  if (const auto given = body.OptionalString("Permission", 16)) {
    if (*given != "Private" && *given != "Public") {
      body.Fail("Permission", "Permission is Private or Public.");
    }
    permission = *given;
  }
  const std::int64_t version = context.store.UpdateUserData(context.Signed().playfabId, changes,
                                                            permission, context.clock.Now());
  return json{{"DataVersion", version}};
}

json GetUserData(OperationContext& context, const json& request) {
  const RequestReader body(request);
  std::vector<std::string> keys;
  if (const auto given = body.OptionalStringList("Keys", 100, 1000)) {
    // Stored keys are trimmed, so requested ones are trimmed too; otherwise " score" would not
    // find "score".
    for (const auto& key : *given) keys.push_back(TrimmedKey(key));
  }
  const auto other = body.OptionalString("PlayFabId", 32);
  const auto since = body.OptionalInteger("IfChangedFromDataVersion", 0, INT64_MAX);
  // What counts is whose id it is, not whether PlayFabId was sent: a player who names their own id
  // still gets the full view, private keys included.
  const std::string owner = other.value_or(context.Signed().playfabId);
  // Another player's data shows only its public keys.
  UserData data = context.store.GetUserData(owner, keys, owner != context.Signed().playfabId);
  // A client that is up to date gets no records but still the current version. With stored version
  // 7, IfChangedFromDataVersion 7 returns empty Data and 6 returns the requested records in full,
  // not just those that changed since.
  if (since && data.version <= *since) data.records.clear();
  return json{{"Data", UserDataJson(data)}, {"DataVersion", data.version}};
}

json GetTime(OperationContext& context, const json&) {
  return json{{"Time", IsoTime(context.clock.Now())}};
}

json GetLeaderboardAroundPlayer(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const std::string name = body.String("StatisticName", 1, 100);
  // The range check comes before the cast, so the value is between 1 and 100 and fits an int.
  const int count = static_cast<int>(body.OptionalInteger("MaxResultsCount", 1, 100).value_or(10));
  const std::string player =
      body.OptionalString("PlayFabId", 32).value_or(context.Signed().playfabId);
  // Kept beside the view because presence matters here: Profile is added to an entry only if the
  // client sent constraints, whereas the view alone cannot show whether they were sent.
  const auto constraints = body.OptionalObject("ProfileConstraints");
  const ProfileView view = ReadProfileConstraints(constraints);
  (void)body.OptionalBool("UseSpecificVersion");
  (void)body.OptionalInteger("Version", 0, UINT32_MAX);
  json entries = json::array();
  for (const auto& entry : context.store.StatisticsAround(name, player, count)) {
    json line{
        {"PlayFabId", entry.playfabId}, {"Position", entry.position}, {"StatValue", entry.value}};
    // This name sits on the entry itself and does not depend on ShowDisplayName, which governs
    // just the copy inside Profile.
    if (entry.displayName) line["DisplayName"] = *entry.displayName;
    if (constraints) {
      json profile{{"PlayerId", entry.playfabId}, {"TitleId", context.settings.titleId}};
      if (view.displayName && entry.displayName) profile["DisplayName"] = *entry.displayName;
      line["Profile"] = std::move(profile);
    }
    entries.push_back(std::move(line));
  }
  return json{{"Leaderboard", std::move(entries)}, {"Version", 0}};
}

json UpdatePlayerStatistics(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const json* list = body.Raw("Statistics");
  // The next line dereferences list, so this depends on Fail throwing and not returning.
  if (!list) body.Fail("Statistics", "The Statistics field is required.");
  if (!list->is_array() || list->empty() || list->size() > 25) {
    body.Fail("Statistics", "The Statistics field must be a list of 1 to 25 updates.");
  }
  std::vector<std::pair<std::string, std::int64_t>> updates;
  for (size_t i = 0; i < list->size(); ++i) {
    if (!(*list)[i].is_object()) body.Fail("Statistics", "Each update must be an object.");
    // The second argument is the element's path, such as "Statistics[2]" for the third update, so
    // that each element is read under its own name.
    const RequestReader update((*list)[i], "Statistics[" + std::to_string(i) + "]");
    updates.emplace_back(update.String("StatisticName", 1, 100),
                         update.Integer("Value", INT32_MIN, INT32_MAX));
    (void)update.OptionalInteger("Version", 0, UINT32_MAX);
  }
  // All updates go to the store in one call and only after the last one was checked, so an error
  // in any element leaves every statistic as it was.
  context.store.UpdateStatistics(context.Signed().playfabId, updates, context.clock.Now());
  return json::object();
}

// Open, accept and cancel all answer through this function. The optional members follow the
// trade's progress: FilledAt, for example, appears only once the trade has that time.
json TradeJson(const Trade& trade) {
  json info{{"TradeId", trade.tradeId},
            {"Status", trade.status},
            {"OfferingPlayerId", trade.offeringPlayfabId},
            {"OfferedInventoryInstanceIds", trade.offeredIds},
            {"RequestedCatalogItemIds", trade.requestedCatalogIds},
            {"OpenedAt", IsoTime(trade.openedAt)}};
  if (trade.allowedPlayerIds) info["AllowedPlayerIds"] = *trade.allowedPlayerIds;
  if (trade.acceptedPlayfabId) info["AcceptedPlayerId"] = *trade.acceptedPlayfabId;
  if (trade.acceptedIds) info["AcceptedInventoryInstanceIds"] = *trade.acceptedIds;
  if (trade.filledAt) info["FilledAt"] = IsoTime(*trade.filledAt);
  if (trade.cancelledAt) info["CancelledAt"] = IsoTime(*trade.cancelledAt);
  return info;
}

json OpenTrade(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const auto offered = body.OptionalStringList("OfferedInventoryInstanceIds", 50, 64);
  const auto requested = body.OptionalStringList("RequestedCatalogItemIds", 50, 64);
  const auto allowed = body.OptionalStringList("AllowedPlayerIds", 50, 32);
  // Missing item lists become empty ones, but allowed stays optional, so the store can tell "no
  // AllowedPlayerIds sent" from an empty list. TradeJson keeps the same distinction in the answer.
  return json{{"Trade",
               TradeJson(context.store.OpenTrade(
                   context.Signed().playfabId, offered.value_or(std::vector<std::string>{}),
                   requested.value_or(std::vector<std::string>{}), allowed, context.clock.Now()))}};
}

// The accepting player is the one signed in; the request names the other side and the trade. The
// client therefore cannot accept on behalf of someone else by changing a field.
json AcceptTrade(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const std::string offering = body.String("OfferingPlayerId", 1, 32);
  const std::string tradeId = body.String("TradeId", 1, 64);
  const auto accepted = body.OptionalStringList("AcceptedInventoryInstanceIds", 50, 64);
  return json{{"Trade", TradeJson(context.store.AcceptTrade(
                            context.Signed().playfabId, offering, tradeId,
                            accepted.value_or(std::vector<std::string>{}), context.clock.Now()))}};
}

json CancelTrade(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const std::string tradeId = body.String("TradeId", 1, 64);
  // The signed-in player's id goes along with the trade id, so the store knows who is asking to
  // cancel.
  return json{{"Trade", TradeJson(context.store.CancelTrade(context.Signed().playfabId, tradeId,
                                                            context.clock.Now()))}};
}

}  // namespace

// Appends to the caller's list and keeps what is already there. Handlers registered with
// Auth::None must not call context.Signed(), as no session ticket stands behind them; a handler
// that starts to use it has to be registered with Auth::SessionTicket.
void AddClientOperations(std::vector<Operation>& operations) {
  // Taking run as auto lets plain functions and lambdas through alike. The prefix gives full names
  // such as "Client/GetTime".
  auto add = [&](const char* name, Auth auth, auto run) {
    operations.push_back({std::string("Client/") + name, auth, run});
  };
  // The lambda adapts the shared function to the handler signature by fixing the identity kind and
  // its request field. The link operation of the same kind must use the same pair, or a linked
  // identifier could not be used to sign in.
  add("LoginWithAndroidDeviceID", Auth::None, [](OperationContext& c, const json& b) {
    return SignInWith(IdentityKind::Android, "AndroidDeviceId", c, b);
  });
  add("LoginWithIOSDeviceID", Auth::None, [](OperationContext& c, const json& b) {
    return SignInWith(IdentityKind::Ios, "DeviceId", c, b);
  });
  add("LoginWithCustomID", Auth::None, [](OperationContext& c, const json& b) {
    return SignInWith(IdentityKind::Custom, "CustomId", c, b);
  });
  add("LoginWithEmailAddress", Auth::None, LoginWithEmailAddress);
  add("LinkAndroidDeviceID", Auth::SessionTicket, [](OperationContext& c, const json& b) {
    return LinkWith(IdentityKind::Android, "AndroidDeviceId", c, b);
  });
  add("LinkIOSDeviceID", Auth::SessionTicket, [](OperationContext& c, const json& b) {
    return LinkWith(IdentityKind::Ios, "DeviceId", c, b);
  });
  add("LinkCustomID", Auth::SessionTicket, [](OperationContext& c, const json& b) {
    return LinkWith(IdentityKind::Custom, "CustomId", c, b);
  });
  add("AddUsernamePassword", Auth::SessionTicket, AddUsernamePassword);
  add("SendAccountRecoveryEmail", Auth::None, SendAccountRecoveryEmail);
  add("UpdateUserData", Auth::SessionTicket, UpdateUserData);
  add("GetUserData", Auth::SessionTicket, GetUserData);
  add("GetTime", Auth::SessionTicket, GetTime);
  add("GetLeaderboardAroundPlayer", Auth::SessionTicket, GetLeaderboardAroundPlayer);
  add("UpdatePlayerStatistics", Auth::SessionTicket, UpdatePlayerStatistics);
  add("OpenTrade", Auth::SessionTicket, OpenTrade);
  add("AcceptTrade", Auth::SessionTicket, AcceptTrade);
  add("CancelTrade", Auth::SessionTicket, CancelTrade);
}

}  // namespace BackendServer
