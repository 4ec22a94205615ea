/*
 * Answers administrative calls by name. RunAdminOperation wraps the JSON body in a RequestReader
 * and passes it, with the shared AdminContext, to the matching handler. Some handlers change the
 * fault table or the clock; the others read the store or the request log and shape the result as
 * JSON. Handlers keep no state of their own, so a change lasts only in the objects the context
 * refers to.
 */
#include "AdminOperations.h"

#include "ApiError.h"
#include "Operations.h"
#include "RequestReader.h"

namespace BackendServer {

namespace {

using nlohmann::json;

// The whole Fault is read and checked before Set, so a rejected field leaves the fault table as it
// was.
json SetFault(AdminContext& context, const RequestReader& body) {
  const std::string operation = body.String("Operation", 1, 100);
  if (!IsFaultOperation(operation)) body.Fail("Operation", "Unknown operation " + operation + ".");
  const auto kind = ParseFaultKind(body.String("Kind", 1, 16));
  if (!kind) body.Fail("Kind", "Kind is none, error, hang, slow, garbage or too-large.");
  // Only Operation and Kind are required: with Kind "error" and nothing else the fault gets
  // httpCode 500, delayMs 2000 and count 0.
  Fault fault;
  fault.kind = *kind;
  fault.httpCode = static_cast<int>(body.OptionalInteger("HttpCode", 400, 599).value_or(500));
  fault.delayMs = static_cast<int>(body.OptionalInteger("DelayMs", 0, 600000).value_or(2000));
  fault.count = static_cast<int>(body.OptionalInteger("Count", 0, 1000000).value_or(0));
  context.faults.Set(operation, fault);
  return json::object();
}

// The first member present decides: Time wins over AdvanceSeconds, and that over Real. Real set to
// false counts as not given and ends in the error branch.
json SetServerTime(AdminContext& context, const RequestReader& body) {
  if (const auto time = body.OptionalString("Time", 40)) {
    const auto parsed = ParseIsoTime(*time);
    if (!parsed) body.Fail("Time", "Time is YYYY-MM-DDTHH:MM:SS[.fff]Z.");
    context.clock.SetNow(*parsed);
  } else if (const auto seconds =
                 body.OptionalInteger("AdvanceSeconds", -3'155'760'000LL, 3'155'760'000LL)) {
    // The clock takes milliseconds. Even the largest step, 3'155'760'000 seconds, becomes
    // 3'155'760'000'000 and fits in 64 bits; negative steps are accepted too.
    context.clock.Advance(*seconds * 1000);
  } else if (body.OptionalBool("Real").value_or(false)) {
    context.clock.UseReal();
  } else {
    body.Fail("Time", "Give Time, AdvanceSeconds or Real.");
  }
  return json{{"Time", IsoTime(context.clock.Now())}};
}

json GetRecoveryEmails(AdminContext& context, const RequestReader&) {
  json emails = json::array();
  for (const auto& email : context.store.RecoveryEmails()) {
    emails.push_back({{"Email", email.email}, {"Time", IsoTime(email.time)}});
  }
  return json{{"Emails", std::move(emails)}};
}

json GetUserData(AdminContext& context, const RequestReader& body) {
  const UserData data = context.store.GetUserData(body.String("PlayFabId", 1, 32), {}, false);
  // Starting from an object makes a player without records answer {} rather than null.
  json records = json::object();
  for (const auto& [key, record] : data.records) {
    records[key] = {{"Value", record.value},
                    {"LastUpdated", IsoTime(record.lastUpdated)},
                    {"Permission", record.permission}};
  }
  return json{{"Data", std::move(records)}, {"DataVersion", data.version}};
}

json GetLeaderboard(AdminContext& context, const RequestReader& body) {
  json entries = json::array();
  for (const auto& entry : context.store.TopScores(body.String("LeaderboardName", 1, 64), 100000)) {
    // Rank is sent as a floating-point number, so nlohmann writes rank 1 as 1.0.
    entries.push_back({{"Id", entry.id},
                       {"PlayerName", entry.playerName},
                       {"PlayFabId", entry.playfabId},
                       {"Score", entry.score},
                       {"Rank", static_cast<double>(entry.rank)}});
  }
  return json{{"Leaderboard", std::move(entries)}};
}

// Email takes precedence: when it is given but matches nobody, AndroidDeviceId is not tried and
// the answer is AccountNotFound.
json FindAccount(AdminContext& context, const RequestReader& body) {
  std::optional<Account> account;
  if (const auto email = body.OptionalString("Email", 254)) {
    // The pair also holds the stored password hash; only the account is kept.
    if (auto found = context.store.FindByEmail(*email)) account = found->first;
  } else if (const auto device = body.OptionalString("AndroidDeviceId", 128)) {
    account = context.store.FindByIdentity(IdentityKind::Android, *device);
  } else {
    body.Fail("Email", "Give Email or AndroidDeviceId.");
  }
  if (!account) throw ApiError(Errors::AccountNotFound, "User not found");
  return json{{"PlayFabId", account->playfabId}, {"HasUsername", account->username.has_value()}};
}

}  // namespace

bool IsFaultOperation(const std::string& operation) {
  return operation == "*" || FindOperation(operation) != nullptr;
}

std::optional<json> RunAdminOperation(const std::string& name, AdminContext& context,
                                      const json& body) {
  const RequestReader reader(body);
  if (name == "SetFault") return SetFault(context, reader);
  if (name == "SetServerTime") return SetServerTime(context, reader);
  if (name == "GetRecoveryEmails") return GetRecoveryEmails(context, reader);
  if (name == "GetUserData") return GetUserData(context, reader);
  if (name == "GetLeaderboard") return GetLeaderboard(context, reader);
  if (name == "GetRequestLog") return context.requests.ToJson();
  if (name == "FindAccount") return FindAccount(context, reader);
  // Reached only when no name matched; a handler that rejects its input does not come back here.
  return std::nullopt;
}

}  // namespace BackendServer
