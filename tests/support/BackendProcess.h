#pragma once

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/TemporaryFolder.h"

extern char** environ;

namespace TestSupport {

// The real local backend, ovrelux-backend ($OVRELUX_BACKEND_BINARY), run as its own
// process on a free loopback port with a data file in a temporary folder and the
// admin calls on. Its log goes to a file the test can read.
class BackendProcess {
 public:
  using Json = nlohmann::json;

  // $OVRELUX_BACKEND_BINARY, else the one this build made; empty when neither exists.
  static std::string Binary();

  BackendProcess() = default;
  ~BackendProcess() { Stop(); }
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  // Further options for the next Start, e.g. {"--value-size-limit", "20000"}.
  std::vector<std::string> arguments;

  // Starts it (again, on the same data file); false when it does not listen in 10 s.
  bool Start() {
    Stop();
    const auto portFile = folder_.Path() / "port";
    std::filesystem::remove(portFile);
    std::vector<std::string> arguments = {
        Binary(),  "--port",   "0", "--port-file", portFile.string(), "--db", Database().string(),
        "--admin", "--verbose"};
    arguments.insert(arguments.end(), this->arguments.begin(), this->arguments.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = LogPath().string();
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      pid_ = -1;
      return false;
    }
    for (int i = 0; i < 1000; ++i) {
      std::ifstream in(portFile);
      if (in >> port_) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // SIGTERM and wait: the server stops cleanly.
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Port() const { return port_; }

  // An admin call; the answer's "data", or null when it failed.
  Json Admin(const std::string& operation, const Json& body = Json::object()) const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(10);
    const auto result =
        client.Post(("/Admin/" + operation).c_str(), body.dump(), "application/json");
    if (!result || result->status != 200) return nullptr;
    const Json answer = Json::parse(result->body, nullptr, false);
    return answer.is_object() && answer.contains("data") ? answer["data"] : Json();
  }
  // The stored player data of an account, key -> value.
  std::map<std::string, std::string> UserData(const std::string& playFabId) const {
    std::map<std::string, std::string> values;
    const Json data = Admin("GetUserData", {{"PlayFabId", playFabId}});
    if (!data.is_object() || !data.contains("Data")) return values;
    for (const auto& [key, record] : data["Data"].items()) {
      values[key] = record.is_object() ? record.value("Value", "") : record.get<std::string>();
    }
    return values;
  }
  // Paths of the requests the server received, in order.
  std::vector<std::string> RequestPaths() const {
    std::vector<std::string> paths;
    const Json log = Admin("GetRequestLog");
    if (log.is_object()) {
      for (const auto& request : log.value("Requests", Json::array())) {
        paths.push_back(request.value("Path", ""));
      }
    }
    return paths;
  }
  int Requests(const std::string& path) const {
    int count = 0;
    for (const auto& seen : RequestPaths()) count += seen == path;
    return count;
  }
  // Sets a fault ("none" clears it).
  bool Fault(const std::string& operation, const std::string& kind, int httpCode = 500) const {
    return !Admin("SetFault", {{"Operation", operation}, {"Kind", kind}, {"HttpCode", httpCode}})
                .is_null();
  }

  std::filesystem::path Database() const { return folder_.Path() / "backend.sqlite3"; }
  std::filesystem::path LogPath() const { return folder_.Path() / "server.log"; }
  // Every byte of the data file and its -wal and -shm files.
  std::string DatabaseBytes() const { return Read({"", "-wal", "-shm"}); }
  std::string LogText() const { return ReadFile(LogPath()); }

 private:
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Read(const std::vector<std::string>& suffixes) const {
    std::string bytes;
    for (const auto& suffix : suffixes) bytes += ReadFile(Database().string() + suffix);
    return bytes;
  }

  TemporaryFolder folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace TestSupport
