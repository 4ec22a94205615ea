#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "backend/PlayFabFiles.h"
#include "backend/PlayFabGeneralCalls.h"
#include "backend/PlayFabLeaderBoard.h"
#include "backend/PlayFabLogin.h"
#include "backend/PlayFabPlayerData.h"
#include "backend/PlayFabService.h"
#include "backend/PlayFabTrade.h"
#include "core/models/SaveFileModel.h"
#include "platform/Settings.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/services/BackendClient.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "support/BackendProcess.h"
#include "support/RecordingTransport.h"
#include "support/RequestDescription.h"
#include "support/TemporaryFolder.h"

namespace BackendTests {
namespace {

using Backend::PlayFabFiles;
using Backend::PlayFabLeaderBoard;
using Backend::PlayFabLogin;
using Backend::PlayFabPlayerData;
using Backend::PlayFabTrade;
using Core::SaveFileModel;
using Json = nlohmann::ordered_json;

// The backend layer over libcurl against the real local server. Every request
// sent is checked when the test ends: the Client operations against the REST
// description, the File operations against the shape of the entity file API
// (credential, entity, file names and nothing else), and the uploads and downloads
// for carrying no credential.
class BackendModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TestSupport::BackendProcess::Binary().empty()) {
      GTEST_SKIP() << "ovrelux-backend was not built (and $OVRELUX_BACKEND_BINARY names no file)";
    }
    ASSERT_TRUE(server.Start()) << server.LogText();
    Platform::StaticRegistry::ResetAll();
    Platform::DataFolder::Set(folder.Path());
    Platform::Settings::LoadFromText("{}");
    client = Client();
    Backend::PlayFabService::Set(client);
  }

  void TearDown() override {
    if (!transport) return;
    const TestSupport::RequestDescription description;
    for (const auto& request : transport->Requests()) {
      const std::string path = request.url.substr(server.Url().size());
      if (path.rfind("/Client/", 0) == 0) {
        for (const auto& problem : description.Check(request, server.Url())) {
          ADD_FAILURE() << problem << "\n  body: " << request.body;
        }
      } else if (path.rfind("/File/", 0) == 0) {
        CheckFileRequest(path, request);
      } else {
        EXPECT_TRUE(path.rfind("/FileStore/", 0) == 0) << path;
        EXPECT_EQ(request.method, path.rfind("/FileStore/Upload/", 0) == 0
                                      ? Platform::HttpMethod::Put
                                      : Platform::HttpMethod::Get);
        for (const auto& header : request.headers) {
          EXPECT_NE(header.name, "X-EntityToken") << path;
          EXPECT_NE(header.name, "X-Authorization") << path;
        }
      }
    }
    Backend::PlayFabService::ResetStatics();
    Platform::MainThreadQueue::Clear();
  }

  // The entity file API: POST JSON with the entity token, the caller's own entity,
  // the file names where the operation takes them, and no other member.
  static void CheckFileRequest(const std::string& path, const Platform::HttpRequest& request) {
    bool json = false;
    bool token = false;
    for (const auto& header : request.headers) {
      json |= header.name == "Content-Type" && header.value == "application/json";
      token |= header.name == "X-EntityToken" && !header.value.empty();
      EXPECT_NE(header.name, "X-Authorization") << path;
    }
    EXPECT_TRUE(json && token) << path;
    EXPECT_EQ(request.method, Platform::HttpMethod::Post) << path;
    const Json body = Json::parse(request.body);
    std::set<std::string> members;
    for (const auto& [name, value] : body.items()) members.insert(name);
    const bool names = path != "/File/GetFiles";
    const std::set<std::string> expected =
        names ? std::set<std::string>{"Entity", "FileNames"} : std::set<std::string>{"Entity"};
    EXPECT_EQ(members, expected) << path << ": " << request.body;
    EXPECT_EQ(body["Entity"]["Id"], *PlayFabLogin::entityId) << path;
    EXPECT_EQ(body["Entity"]["Type"], "title_player_account") << path;
    if (names) {
      ASSERT_TRUE(body["FileNames"].is_array()) << path;
      for (const auto& name : body["FileNames"]) EXPECT_TRUE(name.is_string()) << path;
    }
  }

  std::shared_ptr<Platform::BackendClient> Client() {
    if (!transport) {
      transport = std::make_shared<TestSupport::RecordingTransport>(
          std::make_shared<Platform::CurlHttpTransport>());
    }
    return std::make_shared<Platform::BackendClient>(
        transport, Platform::BackendConfig{server.Url(), "OVRLX"});
  }

  // Runs the main-thread queue until the operation ends (10 s at most).
  template <class T>
  static Platform::Pending<T> Await(Platform::Pending<T> pending) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pending.done() && std::chrono::steady_clock::now() < deadline) {
      if (Platform::MainThreadQueue::Drain() == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    EXPECT_TRUE(pending.done()) << "no answer within 10 s";
    return pending;
  }

  std::vector<Json> Bodies(const std::string& path) const {
    std::vector<Json> bodies;
    for (const auto& request : transport->Requests()) {
      if (request.url == server.Url() + path) bodies.push_back(Json::parse(request.body));
    }
    return bodies;
  }

  void SignIn() { ASSERT_TRUE(Await(PlayFabLogin::LoginCustomIdRequest()).value()); }

  TestSupport::BackendProcess server;
  TestSupport::TemporaryFolder folder;
  std::shared_ptr<TestSupport::RecordingTransport> transport;
  std::shared_ptr<Platform::BackendClient> client;
};

// The custom id is this install's own, kept private in the data folder, so the
// same install signs in to the same account and no other install shares it. An
// error answer to the sign-in leaves the game not connected.
TEST_F(BackendModulesTest, TheCustomIdSignInIsPerInstall) {
  SignIn();
  ASSERT_TRUE(PlayFabLogin::IsConnectedToPlayfab());
  const std::string account = *PlayFabLogin::playfabId;
  const auto file = folder.Path() / "custom-id";
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_NE(Platform::Device::CustomIdentifier().value(),
            Platform::Device::UniqueIdentifier().value());
  EXPECT_TRUE(Await(PlayFabLogin::LinkWithCustomIdRequest()).value());

  Platform::Device::ResetStatics();  // the next run of the same install
  SignIn();
  EXPECT_EQ(*PlayFabLogin::playfabId, account);

  ASSERT_TRUE(server.Fault("Client/LoginWithCustomID", "error", 500));
  EXPECT_FALSE(Await(PlayFabLogin::LoginCustomIdRequest()).value());
  EXPECT_FALSE(PlayFabLogin::IsConnectedToPlayfab());
  EXPECT_EQ(PlayFabLogin::entityId, "");
  EXPECT_EQ(PlayFabLogin::entityType, "");

  const auto sent = Bodies("/Client/LoginWithCustomID");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0]["CustomId"], Platform::Device::CustomIdentifier().value());
  EXPECT_EQ(sent[0]["CreateAccount"], true);
  EXPECT_EQ(sent[0]["InfoRequestParameters"]["GetPlayerProfile"], true);
}

// The device sign-in of the other phone system, and its link: gated, raising the
// link event on success only.
TEST_F(BackendModulesTest, TheOtherDeviceSignInAndLink) {
  int linked = 0;
  auto subscription = Backend::PlayFabEventController::AddAccountLinked([&] { ++linked; });
  const auto refused = Await(PlayFabLogin::LinkWithIosDeviceId());
  EXPECT_TRUE(refused.failed());
  EXPECT_EQ(refused.failure(), "Not connected to Playfab");
  EXPECT_FALSE(Await(PlayFabLogin::LinkWithCustomIdRequest()).value());  // no session: refused
  EXPECT_TRUE(transport->Requests().empty());

  EXPECT_TRUE(Await(PlayFabLogin::LoginWithIosDeviceID()).value());
  EXPECT_TRUE(PlayFabLogin::IsConnectedToPlayfab());
  EXPECT_TRUE(Await(PlayFabLogin::LinkWithIosDeviceId()).value());
  EXPECT_EQ(linked, 1);
  ASSERT_TRUE(server.Fault("Client/LinkIOSDeviceID", "error", 400));
  EXPECT_FALSE(Await(PlayFabLogin::LinkWithIosDeviceId()).value());
  EXPECT_EQ(linked, 1);
  EXPECT_EQ(Bodies("/Client/LinkIOSDeviceID")[0]["ForceLink"], true);
  EXPECT_EQ(Bodies("/Client/LoginWithIOSDeviceID")[0]["DeviceId"],
            Platform::Device::UniqueIdentifier().value());
}

// A statistic set by the player shows on the board around them; an error answer
// fails the board with the backend's message and the submission with false.
TEST_F(BackendModulesTest, StatisticsBoardAroundThePlayer) {
  SignIn();
  const std::string name = PlayFabLeaderBoard::GetLeaderboardNames()[0];
  EXPECT_TRUE(Await(PlayFabLeaderBoard::SubmitScore(name, 42)).value());
  const auto board = Await(PlayFabLeaderBoard::GetLeaderBoardAroundPlayer(name));
  ASSERT_TRUE(board.succeeded()) << board.failure();
  ASSERT_EQ(board.value().Leaderboard.size(), 1u);
  EXPECT_EQ(board.value().Leaderboard[0].PlayFabId, *PlayFabLogin::playfabId);
  EXPECT_EQ(board.value().Leaderboard[0].StatValue, 42);
  const auto sent = Bodies("/Client/GetLeaderboardAroundPlayer");
  EXPECT_EQ(sent[0]["MaxResultsCount"], 11);
  EXPECT_EQ(sent[0]["ProfileConstraints"]["ShowDisplayName"], true);

  ASSERT_TRUE(server.Fault("Client/GetLeaderboardAroundPlayer", "error", 400));
  const auto failed = Await(PlayFabLeaderBoard::GetLeaderBoardAroundPlayer(name));
  ASSERT_TRUE(failed.failed());
  EXPECT_FALSE(failed.failure().empty());
  ASSERT_TRUE(server.Fault("Client/UpdatePlayerStatistics", "error", 500));
  EXPECT_FALSE(Await(PlayFabLeaderBoard::SubmitScore(name, 43)).value());
}

// A trade opened by one player is accepted by another; a filled trade can no
// longer be cancelled, an open one can, and the offering player cannot accept
// their own trade.
TEST_F(BackendModulesTest, TradesOpenAcceptAndCancel) {
  SignIn();
  const auto opened = Await(PlayFabTrade::OpenTrade({"item-1", "item-2"}));
  ASSERT_TRUE(opened.succeeded()) << opened.failure();
  Platform::TradeInfo trade = opened.value();
  EXPECT_EQ(trade.Status, "Open");
  EXPECT_EQ(trade.OfferedInventoryInstanceIds, (std::vector<std::string>{"item-1", "item-2"}));
  EXPECT_FALSE(Bodies("/Client/OpenTrade")[0].contains("AllowedPlayerIds"));

  const auto own = Await(PlayFabTrade::FinishTrade(trade));
  ASSERT_TRUE(own.failed());
  EXPECT_EQ(own.failure(), PlayFabTrade::kFinishFailed);

  const auto seller = client;
  auto buyer = Client();
  ASSERT_TRUE(
      Await(buyer->LoginWithAndroidDeviceID("another-device-0000000001", true, {})).value().ok());
  Backend::PlayFabService::Set(buyer);
  trade.AcceptedInventoryInstanceIds = {"coin-7"};
  EXPECT_TRUE(Await(PlayFabTrade::FinishTrade(trade)).value());

  Backend::PlayFabService::Set(seller);
  const auto late = Await(PlayFabTrade::CancelTrade(trade));
  ASSERT_TRUE(late.failed());
  EXPECT_EQ(late.failure(), PlayFabTrade::kCancelFailed);
  const auto second = Await(PlayFabTrade::OpenTrade({"item-3"}));
  ASSERT_TRUE(second.succeeded());
  EXPECT_TRUE(Await(PlayFabTrade::CancelTrade(second.value())).value());

  ASSERT_TRUE(server.Fault("Client/OpenTrade", "error", 500));
  const auto refused = Await(PlayFabTrade::OpenTrade({"item-4"}));
  ASSERT_TRUE(refused.failed());
  EXPECT_EQ(refused.failure(), PlayFabTrade::kOpenFailed);
}

// A record saved as an entity file reads back as it was; a file the player does not
// have reads as a new record; deleted files are gone. Nothing is sent before a
// sign-in.
TEST_F(BackendModulesTest, EntityFilesRoundTrip) {
  const auto early = Await(PlayFabFiles::SaveFile(SaveFileModel{}, "backup.json"));
  ASSERT_TRUE(early.failed());
  EXPECT_EQ(early.failure(), "Not connected to Playfab");
  EXPECT_TRUE(transport->Requests().empty());

  SignIn();
  SaveFileModel record;
  record.Credits = 12345.5;
  record.Gems = 77;
  ASSERT_TRUE(Await(PlayFabFiles::SaveFile(record, "backup.json")).value());
  const auto loaded = Await(PlayFabFiles::LoadFile<SaveFileModel>("backup.json"));
  ASSERT_TRUE(loaded.succeeded()) << loaded.failure();
  EXPECT_EQ(loaded.value().Credits, 12345.5);
  EXPECT_EQ(loaded.value().Gems, 77);

  const auto missing = Await(PlayFabFiles::LoadFile<SaveFileModel>("other.json"));
  ASSERT_TRUE(missing.succeeded());
  EXPECT_EQ(missing.value().Credits, SaveFileModel{}.Credits);

  EXPECT_TRUE(Await(PlayFabFiles::DeleteFiles({"backup.json"})).value());
  EXPECT_EQ(Await(PlayFabFiles::LoadFile<SaveFileModel>("backup.json")).value().Gems,
            SaveFileModel{}.Gems);
}

// The failures of the file steps: an initiate that fails is aborted and gives
// false; a file list that fails fails the load with its own message.
TEST_F(BackendModulesTest, EntityFileFailures) {
  SignIn();
  ASSERT_TRUE(server.Fault("File/InitiateFileUploads", "error", 500));
  EXPECT_FALSE(Await(PlayFabFiles::SaveFile(SaveFileModel{}, "backup.json")).value());
  const auto aborted = Bodies("/File/AbortFileUploads");
  ASSERT_EQ(aborted.size(), 1u);
  EXPECT_EQ(aborted[0]["FileNames"], Json::array({"backup.json"}));
  ASSERT_TRUE(server.Fault("File/InitiateFileUploads", "none"));

  ASSERT_TRUE(server.Fault("File/FinalizeFileUploads", "error", 500));
  EXPECT_FALSE(Await(PlayFabFiles::SaveFile(SaveFileModel{}, "backup.json")).value());
  ASSERT_TRUE(server.Fault("File/GetFiles", "error", 503));
  const auto load = Await(PlayFabFiles::LoadFile<SaveFileModel>("backup.json"));
  ASSERT_TRUE(load.failed());
  EXPECT_EQ(load.failure(), "Load Cloud Save Failed");
  ASSERT_TRUE(server.Fault("File/DeleteFiles", "error", 500));
  EXPECT_FALSE(Await(PlayFabFiles::DeleteFiles({"backup.json"})).value());
}

// The server writes its times to the millisecond ("...00.092Z"), and the game
// reads them so.
TEST_F(BackendModulesTest, TheServersTimeIsReadToTheMillisecond) {
  SignIn();
  ASSERT_FALSE(server.Admin("SetServerTime", {{"Time", "2026-12-27T10:00:00.092Z"}}).is_null());
  const auto time = Await(Backend::PlayFabGeneralCalls::GetServerTime());
  ASSERT_TRUE(time.succeeded());
  Platform::DateTime set;
  ASSERT_TRUE(Platform::DateTime::TryParseIso("2026-12-27T10:00:00.092Z", set));
  EXPECT_GE(time.value(), set);
  EXPECT_LT(time.value().SecondsSince(set), 10.0);
  EXPECT_EQ(time.value().Ticks % 10'000, 0) << "whole milliseconds";
}

// Removing keys sends only KeysToRemove (no error log), and leaves the other keys.
TEST_F(BackendModulesTest, UserDataKeysAreRemoved) {
  SignIn();
  ASSERT_TRUE(Await(PlayFabPlayerData::SetPlayerTitleData({{"a", "1"}, {"b", "2"}})).value());
  EXPECT_TRUE(Await(PlayFabPlayerData::DeletePlayerTitleData({"a"})).value());
  const auto data = server.UserData(*PlayFabLogin::playfabId);
  EXPECT_EQ(data.count("a"), 0u);
  EXPECT_EQ(data.at("b"), "2");
  const auto sent = Bodies("/Client/UpdateUserData");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], (Json{{"KeysToRemove", {"a"}}}));

  ASSERT_TRUE(server.Fault("Client/UpdateUserData", "error", 500));
  EXPECT_FALSE(Await(PlayFabPlayerData::DeletePlayerTitleData({"b"})).value());
}

}  // namespace
}  // namespace BackendTests
