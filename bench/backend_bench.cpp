// One cloud save round trip against the local backend on loopback: the save's
// UpdateUserData ("Cloud Save" and "Log File", as every save sends them) and the
// GetUserData that reads it back, on one kept-alive connection. The server runs
// in-process on a temporary database with its durable settings (each answered
// write is on disk).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabLogin.h"
#include "backend/PlayFabPlayerData.h"
#include "backend/PlayFabService.h"
#include "backend_server/Server.h"
#include "core/json/JsonSerializationFunctions.h"
#include "core/models/SaveFileModel.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/services/BackendClient.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/storage/DataFolder.h"

namespace {

using nlohmann::json;

class LoopbackBackend {
 public:
  LoopbackBackend() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ovrelux-bench-XXXXXX").string();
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
  const json login{
      {"TitleId", "OVRLX"}, {"AndroidDeviceId", "bench-device"}, {"CreateAccount", true}};
  const auto signedIn =
      client.Post("/Client/LoginWithAndroidDeviceID", login.dump(), "application/json");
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

// The same round trip as the game makes it: the save's upload through the game's
// backend client (libcurl on its worker thread, the answer handed back through
// the main-thread queue) and the cloud copy read back and parsed into a record.

template <class T>
bool AwaitOnMainThread(const Platform::Pending<T>& pending) {
  while (!pending.done()) {
    Platform::MainThreadQueue::Drain();
    std::this_thread::yield();
  }
  return pending.succeeded();
}

void BM_GameCloudSaveRoundTrip(benchmark::State& state) {
  LoopbackBackend backend;
  Platform::StaticRegistry::ResetAll();
  std::string pattern = (std::filesystem::temp_directory_path() / "ovrelux-bench-XXXXXX").string();
  const std::filesystem::path data = ::mkdtemp(pattern.data());
  Platform::DataFolder::Set(data);
  Backend::PlayFabService::Set(std::make_shared<Platform::BackendClient>(
      std::make_shared<Platform::CurlHttpTransport>(),
      Platform::BackendConfig{"http://127.0.0.1:" + std::to_string(backend.Port()), "OVRLX"}));
  if (!AwaitOnMainThread(Backend::PlayFabLogin::Login()) ||
      !Backend::PlayFabLogin::IsConnectedToPlayfab()) {
    state.SkipWithError("the game could not sign in");
    return;
  }
  auto record = std::make_shared<Core::SaveFileModel>();
  record->Gems = 12345.5;
  const std::string save = Core::JsonSerializationFunctions::Serialize(*record);
  for (auto _ : state) {
    const auto written = Backend::PlayFabCloudSave::SaveTextToCloud(save);
    if (!AwaitOnMainThread(written) || !written.value()) {
      state.SkipWithError("the backend refused the save");
      break;
    }
    const auto loaded = Backend::PlayFabCloudSave::GetCloudSave();
    if (!AwaitOnMainThread(loaded) || !loaded.value()) {
      state.SkipWithError("the backend gave no cloud copy back");
      break;
    }
  }
  Platform::StaticRegistry::ResetAll();
  std::error_code error;
  std::filesystem::remove_all(data, error);
}
BENCHMARK(BM_GameCloudSaveRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main thread's share of 100 answers that arrived together: the frame's drain
// of the main-thread queue completes each answer's pending result and runs what
// waited on it (a cloud-save write's coroutine and a callback). The answers were
// read on the transport's thread, as they are in play.
class HeldTransport final : public Platform::IHttpTransport {
 public:
  void Post(Platform::HttpRequest, Done done) override { held.push_back(std::move(done)); }
  void AnswerAll(const std::string& body) {
    for (auto& done : held) done(Platform::HttpResponse{200, body, {}, false});
    held.clear();
  }
  std::vector<Done> held;
};

void BM_DrainHundredAnswers(benchmark::State& state) {
  Platform::StaticRegistry::ResetAll();
  auto transport = std::make_shared<HeldTransport>();
  Backend::PlayFabService::Set(std::make_shared<Platform::BackendClient>(
      transport, Platform::BackendConfig{"http://127.0.0.1:1", "OVRLX"}));
  Backend::PlayFabLogin::entityId = "bench";  // signed in, as far as the gate goes
  auto signIn =
      Backend::PlayFabService::Client().LoginWithEmailAddress("b@example.com", "password");
  transport->AnswerAll(
      R"({"code":200,"status":"OK","data":{"SessionTicket":"bench-ticket","PlayFabId":"P",)"
      R"("EntityToken":{"EntityToken":"bench-token","Entity":{"Id":"E","Type":"title_player_account"}}}})");
  Platform::MainThreadQueue::Drain();
  const std::string answer = R"({"code":200,"status":"OK","data":{"DataVersion":7}})";
  std::int64_t completed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 100; ++i) {
      Backend::PlayFabPlayerData::SetPlayerTitleData({{"Cloud Save", "{}"}})
          .Then([&completed](const Platform::Pending<bool>& done) { completed += done.value(); });
    }
    transport->AnswerAll(answer);
    state.ResumeTiming();
    Platform::MainThreadQueue::Drain();
  }
  if (completed != 100 * static_cast<std::int64_t>(state.iterations())) {
    state.SkipWithError("answers were lost");
  }
  Platform::StaticRegistry::ResetAll();
}
BENCHMARK(BM_DrainHundredAnswers)->Unit(benchmark::kMicrosecond);

}  // namespace
