// One cloud save round trip against the local backend on loopback: the save's
// UpdateUserData ("Cloud Save" and "Log File", as every save sends them) and the
// GetUserData that reads it back, on one kept-alive connection. The server runs
// in-process on a temporary database with its durable settings (each answered
// write is on disk).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "backend_server/Server.h"

namespace {

using nlohmann::json;

class LoopbackBackend {
 public:
  LoopbackBackend() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovrelux-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    BackendServer::ServerConfig config;
    config.databasePath = (folder_ / "backend.sqlite3").string();
    config.log = &log_;
    server_ = std::make_unique<BackendServer::Server>(config);
    port_ = server_->Start();
  }
  ~LoopbackBackend() {
    server_.reset();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  int Port() const { return port_; }

 private:
  std::filesystem::path folder_;
  std::ostringstream log_;
  std::unique_ptr<BackendServer::Server> server_;
  int port_ = 0;
};

void BM_CloudSaveRoundTrip(benchmark::State& state) {
  LoopbackBackend backend;
  httplib::Client client("127.0.0.1", backend.Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const json login{{"TitleId", "OVRLX"}, {"AndroidDeviceId", "bench-device"}, {"CreateAccount", true}};
  const auto signedIn = client.Post("/Client/LoginWithAndroidDeviceID", login.dump(), "application/json");
  const std::string ticket = json::parse(signedIn->body)["data"]["SessionTicket"];
  const httplib::Headers auth{{"X-Authorization", ticket}};
  // A well-advanced game's save is about 16 KB of JSON; the error log is capped
  // at 25 records.
  const std::string save(16 * 1024, 's');
  const std::string log(25 * 160, 'l');
  const std::string write = json{{"Data", {{"Cloud Save", save}, {"Log File", log}}}}.dump();
  const std::string read = json{{"Keys", {"Cloud Save"}}}.dump();
  for (auto _ : state) {
    const auto written = client.Post("/Client/UpdateUserData", auth, write, "application/json");
    const auto loaded = client.Post("/Client/GetUserData", auth, read, "application/json");
    if (!written || written->status != 200 || !loaded || loaded->status != 200) {
      state.SkipWithError("the backend refused the round trip");
      break;
    }
    benchmark::DoNotOptimize(loaded->body.data());
  }
}
BENCHMARK(BM_CloudSaveRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
