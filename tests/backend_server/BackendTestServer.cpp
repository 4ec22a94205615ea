/*
 * Runs the backend inside the test process and talks to it over real HTTP on the loopback address.
 * The constructor completes the configuration, and Restart builds a server from it and notes the
 * port that later requests use. The request helpers all end in Post, which turns the HTTP result,
 * or its absence, into an Answer. SignIn comes first in most uses, because it yields the ticket
 * and token that Call and Function send. The database folder, log and clock offset belong to the
 * TestServer, so they outlive a Restart.
 */
#include "backend_server/BackendTestServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace BackendTest {

json GameInfoRequest() {
  return json{{"GetUserAccountInfo", false},
              {"GetUserInventory", false},
              {"GetUserVirtualCurrency", false},
              {"GetUserData", false},
              {"GetUserReadOnlyData", false},
              {"GetCharacterInventories", false},
              {"GetCharacterList", false},
              {"GetTitleData", false},
              {"GetPlayerStatistics", false},
              {"GetPlayerProfile", true},
              {"ProfileConstraints",
               {{"ShowDisplayName", true},
                {"ShowCreated", false},
                {"ShowOrigination", false},
                {"ShowLastLogin", false},
                {"ShowBannedUntil", false},
                {"ShowStatistics", false},
                {"ShowCampaignAttributions", false},
                {"ShowPushNotificationRegistrations", false},
                {"ShowLinkedAccounts", false},
                {"ShowContactEmailAddresses", false},
                {"ShowTotalValueToDateInUsd", false},
                {"ShowValuesToDate", false},
                {"ShowTags", false},
                {"ShowLocations", false},
                {"ShowAvatarUrl", false},
                {"ShowMemberships", false},
                {"ShowExperimentVariants", false}}}};
}

// The caller's database path, admin switch, address, port and log are overwritten; other settings,
// such as faults, thread count and hang limit, pass through. The server starts here, so a
// configuration it rejects makes the constructor throw.
TestServer::TestServer(BackendServer::ServerConfig config, bool admin)
    : config_(std::move(config)) {
  config_.databasePath = DatabasePath();
  config_.admin = admin;
  config_.bindAddress = "127.0.0.1";
  // Port 0 lets the system choose a free port, so servers running side by side do not collide.
  // Start returns the number chosen.
  config_.port = 0;
  config_.log = &log_;
  if (!config_.realClock || config_.realClock == nullptr)
    config_.realClock = BackendServer::SystemNowMs;
  // The clock is copied before it is replaced; a wrapper that called config_.realClock would call
  // itself without end.
  auto real = config_.realClock;
  // The offset is read on each call, so AdvanceRealClock(60000) puts a running server one minute
  // ahead at once. It is atomic because server threads may read it while the test moves it.
  config_.realClock = [this, real] { return real() + realOffset_.load(); };
  Restart();
}

TestServer::~TestServer() { Stop(); }

void TestServer::Restart() {
  // The old server must be gone before a new one opens the same database file.
  Stop();
  server_ = std::make_unique<BackendServer::Server>(config_);
  port_ = server_->Start();
}

// May be called repeatedly, since it does nothing once server_ is empty. The destructor relies on
// this after a test has stopped the server itself.
void TestServer::Stop() {
  if (server_) server_->Stop();
  server_.reset();
}

Answer TestServer::Post(const std::string& path, const json& body,
                        const httplib::Headers& headers) {
  // Each request has its own client, so tests may post from several threads without sharing a
  // connection.
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(30);
  const auto result = client.Post(path.c_str(), headers, body.dump(), "application/json");
  Answer answer;
  // No HTTP answer at all, for example after a timeout or a closed connection, becomes status -1
  // instead of an exception.
  if (!result) {
    answer.status = -1;
    return answer;
  }
  answer.status = result->status;
  answer.raw = result->body;
  // Parsing does not throw here. Text that is not JSON becomes a null body, and raw still holds
  // what was received.
  answer.body = json::parse(result->body, nullptr, false);
  if (answer.body.is_discarded()) answer.body = nullptr;
  return answer;
}

Answer TestServer::Call(const std::string& operation, const json& body, const Player& player) {
  return Post("/Client/" + operation, body, {{"X-Authorization", player.ticket}});
}

Answer TestServer::Function(const std::string& name, const json& parameter, const Player& player) {
  json body{{"Entity", {{"Id", player.entityId}, {"Type", "title_player_account"}}},
            {"FunctionName", name}};
  if (!parameter.is_null()) body["FunctionParameter"] = parameter;
  return Post("/CloudScript/ExecuteFunction", body, {{"X-EntityToken", player.token}});
}

Answer TestServer::Admin(const std::string& operation, const json& body) {
  return Post("/Admin/" + operation, body);
}

Player TestServer::SignIn(const std::string& deviceId) {
  const Answer answer =
      Post("/Client/LoginWithAndroidDeviceID", {{"TitleId", "OVRLX"},
                                                {"AndroidDeviceId", deviceId},
                                                {"CreateAccount", true},
                                                {"InfoRequestParameters", GameInfoRequest()}});
  EXPECT_EQ(answer.status, 200) << answer.raw;
  // The expectation above does not end the test, so an empty player is returned instead of reading
  // members an error answer lacks.
  if (answer.status != 200) return {};
  const json& data = answer.Data();
  return Player{deviceId, data["SessionTicket"], data["EntityToken"]["EntityToken"],
                data["PlayFabId"], data["EntityToken"]["Entity"]["Id"]};
}

Player TestServer::SignUp(const std::string& deviceId, const std::string& email,
                          const std::string& password) {
  // The player keeps the ticket and token of the device sign-in; the player id doubles as the user
  // name.
  Player player = SignIn(deviceId);
  const Answer added =
      Call("AddUsernamePassword",
           {{"Username", player.playfabId}, {"Email", email}, {"Password", password}}, player);
  EXPECT_EQ(added.status, 200) << added.raw;
  return player;
}

std::string DatabaseBytes(const std::filesystem::path& folder) {
  std::string bytes;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    // A file that does not exist adds no bytes. The -wal file matters because SQLite can hold
    // recent writes there before they reach the main file.
    std::ifstream in(folder / (std::string("backend.sqlite3") + suffix), std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return bytes;
}

}  // namespace BackendTest
