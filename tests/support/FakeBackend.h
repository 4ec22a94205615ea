/*
 * Lets a test drive backend client code without a network. Post records each request in sent, then
 * either runs the matching route or parks the request in held_ until ReleaseAll. Routes read and
 * change the shared maps: a login writes a ticket and an entity token to tickets, and later calls
 * are matched to an account through them, so a login has to come before any call that needs a
 * caller. The completion callback runs inside Post or ReleaseAll, and Pump then drains what was
 * put on the main-thread queue.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/services/HttpTransport.h"

namespace TestSupport {

// An in-process backend behind the HTTP transport, for tests of the backend
// client and the layer above it. It keeps every request, and answers through the
// main-thread queue like the real transport: at once (the answer is there at the
// next Pump) or, with holdAnswers, only when the test releases it.
//
// Its default routes model a small backend: device and e-mail accounts, session
// tickets and entity tokens, player data, the clock and the cloud functions. A
// test replaces a route (routes[path] = ...) to answer otherwise.
class FakeBackend : public Platform::IHttpTransport {
 public:
  using Json = nlohmann::ordered_json;
  using Route = std::function<Platform::HttpResponse(const Json& body, const std::string& auth)>;

  struct Sent {
    std::string path;
    Platform::HttpRequest request;
    Json body;
    std::string Header(std::string_view name) const {
      // The name is compared case-sensitively and the first match wins. A missing header and an
      // empty one both give an empty string.
      for (const auto& header : request.headers) {
        if (header.name == name) return header.value;
      }
      return {};
    }
  };

  struct Account {
    std::string playFabId;
    std::optional<std::string> displayName;
    std::string email;
    std::string password;
    std::string username;
    std::map<std::string, std::string> data;
  };

  struct Function {
    std::string name;
    Json parameter;  // null when not sent
    std::string playFabId;
  };

  // Clients under test must build their URLs on this base, because Post cuts its length off the
  // front of each URL to get the route path.
  static constexpr const char* kBase = "http://127.0.0.1:1";

  FakeBackend() { InstallRoutes(); }

  void Post(Platform::HttpRequest request, Done done) override {
    Sent entry;
    // Only the length of kBase is used and the prefix itself is not compared. What remains starts
    // at the slash, for example "/Client/GetTime", which is the form of the keys in routes.
    entry.path = request.url.substr(std::string(kBase).size());
    // With exceptions off, a body that is not JSON becomes a discarded value, so the request is
    // still recorded.
    entry.body = Json::parse(request.body, nullptr, false);
    entry.request = request;
    // Recorded before any answer, so Count and Last also see requests that are still held.
    sent.push_back(entry);
    Held waiting{entry, std::move(done)};
    if (holdAnswers) {
      held_.push_back(std::move(waiting));
    } else {
      Answer(std::move(waiting));
    }
  }

  std::size_t HeldCount() const { return held_.size(); }
  // Drops the held requests unanswered, as a transport that stops does.
  void DropHeld() { held_.clear(); }
  // Answers every held request (they complete at the next Pump).
  void ReleaseAll() {
    // The list is moved out first because a callback may Post again while holdAnswers is set. That
    // request lands in held_ without disturbing this loop and waits for the next release.
    auto waiting = std::move(held_);
    held_.clear();
    for (auto& entry : waiting) Answer(std::move(entry));
  }

  // Runs the main-thread queue until it is empty.
  static void Pump() {
    // A drained task may queue further work, so draining repeats until a pass reports nothing
    // done. The cap of 100 passes ends the loop even if tasks keep queuing new ones.
    for (int i = 0; i < 100 && Platform::MainThreadQueue::Drain() > 0; ++i) {
    }
  }

  int Count(std::string_view path) const {
    return static_cast<int>(
        std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.path == path; }));
  }
  // Searches from the newest request back. The pointer refers into sent, so it is good only until
  // the next Post, which may reallocate the vector.
  const Sent* Last(std::string_view path) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->path == path) return &*it;
    }
    return nullptr;
  }

  static Platform::HttpResponse Ok(Json data) {
    Json body = {{"code", 200}, {"status", "OK"}, {"data", std::move(data)}};
    return {200, body.dump(), {}, false};
  }
  // The HTTP status appears both in the response and as "code" in the body. The "status" text is
  // "BadRequest" for every status, 401 and 404 included, so error and errorCode are what tell
  // failures apart.
  static Platform::HttpResponse ErrorAnswer(int http, std::string error, int code,
                                            std::string message) {
    Json body = {{"code", http},
                 {"status", "BadRequest"},
                 {"error", error},
                 {"errorCode", code},
                 {"errorMessage", message}};
    return {http, body.dump(), {}, false};
  }
  // Status 0 with an empty body stands for a request that got no HTTP answer, with the reason in
  // the third field.
  static Platform::HttpResponse NoAnswer(std::string why) { return {0, {}, std::move(why), false}; }

  // Creates the account when the id is new. Its playFabId field is then still empty and must be
  // set before a login, since LoginAnswer files tickets under that field and not under the map
  // key.
  Account& AccountOf(const std::string& playFabId) { return accounts[playFabId]; }
  Account* AccountByEmail(std::string email) {
    email = Lower(email);
    for (auto& [id, account] : accounts) {
      // Accounts made by device login have no e-mail yet. Without the empty check, a request
      // lacking "Email" would match the first of them.
      if (!account.email.empty() && Lower(account.email) == email) return &account;
    }
    return nullptr;
  }

  std::map<std::string, Route> routes;
  std::vector<Sent> sent;
  bool holdAnswers = false;

  std::map<std::string, Account> accounts;          // by player id
  std::map<std::string, std::string> deviceOwners;  // device id -> player id
  // Both kinds share one map, so Caller accepts either. A new login adds entries and leaves those
  // of earlier sessions valid.
  std::map<std::string, std::string> tickets;       // ticket or entity token -> player id
  std::vector<std::string> recoveryEmails;
  std::vector<Function> functions;
  Json functionResult = true;  // what every cloud function returns
  // Does not advance by itself. GetTime returns it and GetUserData stamps it on each record, so a
  // test moves the clock by assigning it.
  std::string serverTime = "2026-12-27T10:00:00Z";

 private:
  struct Held {
    Sent sent;
    Done done;
  };

  static std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
  }

  void Answer(Held held) {
    // The session ticket header takes precedence, and the entity token is read only when that is
    // absent or empty.
    std::string auth = held.sent.Header("X-Authorization");
    if (auth.empty()) auth = held.sent.Header("X-EntityToken");
    const auto route = routes.find(held.sent.path);
    Platform::HttpResponse response = route == routes.end()
                                          ? ErrorAnswer(404, "NotFound", 1123, "no such operation")
                                          : route->second(held.sent.body, auth);
    held.done(std::move(response));  // as the transport's own thread does
  }

  // Null means the credential is unknown. The pointer stays valid while other accounts are added,
  // because std::map does not move its elements.
  Account* Caller(const std::string& auth) {
    const auto owner = tickets.find(auth);
    return owner == tickets.end() ? nullptr : &accounts[owner->second];
  }

  Platform::HttpResponse LoginAnswer(const Account& account, bool created, bool withProfile) {
    // The counter makes credentials unique per login: if the second login is for P1, it yields
    // "ticket-2-P1" and "token-2-P1".
    ++sessions_;
    const std::string ticket = "ticket-" + std::to_string(sessions_) + "-" + account.playFabId;
    const std::string token = "token-" + std::to_string(sessions_) + "-" + account.playFabId;
    tickets[ticket] = account.playFabId;
    tickets[token] = account.playFabId;
    Json data = {
        {"SessionTicket", ticket},
        {"PlayFabId", account.playFabId},
        {"NewlyCreated", created},
        {"EntityToken",
         {{"EntityToken", token},
          {"Entity", {{"Id", "E" + account.playFabId}, {"Type", "title_player_account"}}}}}};
    if (withProfile) {
      Json profile = {{"PlayerId", account.playFabId}};
      // DisplayName is left out, not sent as null, when the account has none.
      if (account.displayName) profile["DisplayName"] = *account.displayName;
      data["InfoResultPayload"] = {{"PlayerProfile", profile}};
    }
    return Ok(data);
  }

  static Platform::HttpResponse NotAuthenticated() {
    return ErrorAnswer(401, "NotAuthenticated", 1074, "This API method requires authentication");
  }

  // The handlers capture this, so copies of routes placed in another object would still act on
  // this one's state.
  void InstallRoutes() {
    routes["/Client/LoginWithAndroidDeviceID"] = [this](const Json& body, const std::string&) {
      const std::string device = body.value("AndroidDeviceId", "");
      auto owner = deviceOwners.find(device);
      bool created = false;
      if (owner == deviceOwners.end()) {
        if (!body.value("CreateAccount", false)) {
          return ErrorAnswer(400, "AccountNotFound", 1001, "User not found");
        }
        // Ids follow the number of accounts: with none present the first device gets P1. Its next
        // login finds the owner entry and reports NewlyCreated as false.
        const std::string id = "P" + std::to_string(accounts.size() + 1);
        accounts[id].playFabId = id;
        owner = deviceOwners.emplace(device, id).first;
        created = true;
      }
      return LoginAnswer(accounts[owner->second], created, true);
    };
    routes["/Client/LoginWithEmailAddress"] = [this](const Json& body, const std::string&) {
      Account* account = AccountByEmail(body.value("Email", ""));
      if (!account || account->password != body.value("Password", "")) {
        return ErrorAnswer(400, "InvalidEmailOrPassword", 1142,
                           "Invalid email address or password");
      }
      return LoginAnswer(*account, false, false);
    };
    routes["/Client/LinkAndroidDeviceID"] = [this](const Json& body, const std::string& auth) {
      Account* caller = Caller(auth);
      if (!caller) return NotAuthenticated();
      // Overwrites any earlier owner, so the next login from this device opens the caller's
      // account.
      deviceOwners[body.value("AndroidDeviceId", "")] = caller->playFabId;
      return Ok(Json::object());
    };
    routes["/Client/AddUsernamePassword"] = [this](const Json& body, const std::string& auth) {
      Account* caller = Caller(auth);
      if (!caller) return NotAuthenticated();
      // Checked before anything is written, so a refusal leaves the caller unchanged. The caller's
      // own address counts as taken too, so repeating the call with the same e-mail is refused.
      if (AccountByEmail(body.value("Email", ""))) {
        return ErrorAnswer(400, "EmailAddressNotAvailable", 1006, "Email address not available");
      }
      caller->username = body.value("Username", "");
      caller->email = body.value("Email", "");
      caller->password = body.value("Password", "");
      return Ok({{"Username", caller->username}});
    };
    routes["/Client/SendAccountRecoveryEmail"] = [this](const Json& body, const std::string&) {
      if (!AccountByEmail(body.value("Email", ""))) {
        return ErrorAnswer(400, "AccountNotFound", 1001, "User not found");
      }
      recoveryEmails.push_back(body.value("Email", ""));
      return Ok(Json::object());
    };
    routes["/Client/UpdateUserData"] = [this](const Json& body, const std::string& auth) {
      Account* caller = Caller(auth);
      if (!caller) return NotAuthenticated();
      // Merges key by key: stored keys that are not in the request keep their values. Each value
      // must be a JSON string, as get throws on other types.
      for (const auto& [key, value] : body.at("Data").items()) {
        caller->data[key] = value.get<std::string>();
      }
      return Ok({{"DataVersion", 1}});
    };
    routes["/Client/GetUserData"] = [this](const Json& body, const std::string& auth) {
      Account* caller = Caller(auth);
      if (!caller) return NotAuthenticated();
      // Starts as an object so that "Data" is {} and not null when none of the keys is stored.
      // Unknown keys are simply left out.
      Json data = Json::object();
      for (const auto& key : body.at("Keys")) {
        const auto found = caller->data.find(key.get<std::string>());
        if (found != caller->data.end()) {
          data[found->first] = {
              {"Value", found->second}, {"LastUpdated", serverTime}, {"Permission", "Private"}};
        }
      }
      return Ok({{"Data", data}, {"DataVersion", 1}});
    };
    routes["/Client/GetTime"] = [this](const Json&, const std::string& auth) {
      if (!Caller(auth)) return NotAuthenticated();
      return Ok({{"Time", serverTime}});
    };
    routes["/CloudScript/ExecuteFunction"] = [this](const Json& body, const std::string& auth) {
      Account* caller = Caller(auth);
      if (!caller) return ErrorAnswer(401, "EntityTokenMissing", 1334, "No entity token");
      // The presence check keeps the const lookup from touching a missing key, and records null in
      // that case. Only calls with a known caller get this far.
      functions.push_back({body.value("FunctionName", ""),
                           body.contains("FunctionParameter") ? body["FunctionParameter"] : Json(),
                           caller->playFabId});
      return Ok({{"FunctionName", body.value("FunctionName", "")},
                 {"FunctionResult", functionResult},
                 {"ExecutionTimeMilliseconds", 3}});
    };
  }

  int sessions_ = 0;
  std::vector<Held> held_;
};

}  // namespace TestSupport
