#pragma once

#include <httplib.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "backend_server/Server.h"
#include "support/TemporaryFolder.h"

namespace BackendTest {

using nlohmann::json;

struct Answer {
  int status = 0;  // -1 when no answer came
  json body;       // null when the answer was not JSON
  std::string raw;

  const json& Data() const { return body.at("data"); }
  std::string Error() const { return body.value("error", std::string()); }
};

// A signed-in player, as the game holds it.
struct Player {
  std::string deviceId;
  std::string ticket;
  std::string token;
  std::string playfabId;
  std::string entityId;
};

// The InfoRequestParameters of the game's device sign-in, with every member the
// description requires.
json GameInfoRequest();

// The server in-process on a free loopback port, with a database in a temporary
// folder, the admin calls on (unless told otherwise), and a real clock the test
// can move.
class TestServer {
 public:
  explicit TestServer(BackendServer::ServerConfig config = {}, bool admin = true);
  ~TestServer();

  Answer Post(const std::string& path, const json& body, const httplib::Headers& headers = {});
  // A Client call with the player's session ticket.
  Answer Call(const std::string& operation, const json& body, const Player& player);
  // ExecuteFunction with the player's entity token; no parameter when null.
  Answer Function(const std::string& name, const json& parameter, const Player& player);
  Answer Admin(const std::string& operation, const json& body = json::object());

  Player SignIn(const std::string& deviceId);
  // Signs in and adds an e-mail account; fails the test on an error answer.
  Player SignUp(const std::string& deviceId, const std::string& email, const std::string& password);

  void Restart();
  void Stop();
  // The server's log; read it after Stop().
  std::string Log() const { return log_.str(); }
  int Port() const { return port_; }
  const std::filesystem::path& Folder() const { return folder_.Path(); }
  std::string DatabasePath() const { return (folder_.Path() / "backend.sqlite3").string(); }
  // Moves the real clock (session lifetimes) by this many milliseconds.
  void AdvanceRealClock(std::int64_t ms) { realOffset_ += ms; }

 private:
  TestSupport::TemporaryFolder folder_;
  BackendServer::ServerConfig config_;
  std::ostringstream log_;
  std::atomic<std::int64_t> realOffset_{0};
  std::unique_ptr<BackendServer::Server> server_;
  int port_ = 0;
};

// Every byte of the database files (main, -wal, -shm) of a folder.
std::string DatabaseBytes(const std::filesystem::path& folder);

}  // namespace BackendTest
