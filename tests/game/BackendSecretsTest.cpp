/*
 * Plays two runs through account creation, a failed upload, and refused and accepted sign-ins,
 * gathering each password, device id, ticket and token on the way. It then searches stderr, the
 * engine log, the uploaded log and the server's own files for them. Listening and collecting are
 * repeated after each StartGame, since a new run resets the statics and signs in afresh.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabLogging.h"
#include "backend/PlayFabService.h"
#include "game/BackendGameFixture.h"
#include "platform/services/Device.h"

namespace GameTests {
namespace {

// Sends stderr to a file while it lives.
class StderrToFile {
 public:
  explicit StderrToFile(const std::filesystem::path& path) : path_(path) {
    // Flushed first so that text already buffered goes to the old stderr and not into the file.
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    ::close(file);
  }
  ~StderrToFile() { Restore(); }
  std::string Restore() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, 2);
      ::close(saved_);
      // Marks the descriptor as given back, so the destructor's call after an explicit Restore
      // doesn't use the closed one again.
      saved_ = -1;
    }
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
  int saved_ = -1;
};

TEST_F(BackendGameTest, NoSecretReachesALogTheUploadedErrorLogOrTheServersDataFile) {
  const std::string email = "secret.keeper@example.com";
  const std::string password = "pa55word-that-must-not-leak";
  std::set<std::string> secrets = {password, std::string(66, 'k')};
  std::vector<std::string> messages;  // everything the engine log's hook saw
  const auto collect = [&secrets] {
    const auto& client = Backend::PlayFabService::Client();
    // Empty values are left out because searching for an empty string succeeds in any text and
    // would fail every place.
    if (!client.SessionTicketForTests().empty()) secrets.insert(client.SessionTicketForTests());
    if (!client.EntityTokenForTests().empty()) secrets.insert(client.EntityTokenForTests());
    secrets.insert(Platform::Device::UniqueIdentifier().value());
  };
  int listener = 0;
  const auto listen = [&messages, &listener] {
    Platform::Debug::SetEchoInfo(true);  // the most verbose logging there is
    listener = Platform::Debug::Subscribe(
        [&messages](const std::string& message, const std::string& trace, Platform::LogType) {
          messages.push_back(message + " " + trace);
        });
  };
  // Opened before the first StartGame so that start-up output is captured too.
  StderrToFile stderrFile(dataB.Path() / "stderr.txt");
  StartGame(dataA.Path());
  listen();
  collect();
  ASSERT_TRUE(Await(PlayFabLogin::CreateMasterAccountFromPanel("", email, password)).value());
  // Makes an upload fail, so that the logging of errors is searched as well as that of successes.
  ASSERT_TRUE(server.Fault("Client/UpdateUserData", "error", 500));
  SaveGameController::SaveGame();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(server.Fault("Client/UpdateUserData", "none"));
  const std::string firstAccount = *PlayFabLogin::playfabId;

  StartGame(dataB.Path());
  listen();
  collect();
  EXPECT_FALSE(Await(PlayFabLogin::LoginMasterAccountAndMigrate(email, password + "x")).value());
  ASSERT_TRUE(Await(PlayFabLogin::LoginMasterAccountAndMigrate(email, password)).value());
  collect();
  // Puts a real ticket into a message on purpose; the uploaded log must show "[secret]" in its
  // place.
  Platform::Debug::LogError("A failure that mentions the ticket " +
                            Backend::PlayFabService::Client().SessionTicketForTests());
  ASSERT_TRUE(
      Await(PlayFabLogin::CreateMasterAccountFromPanel("", "other@example.com", "")).done());
  // Signing in to an existing account holds uploads until a choice is made, and the log has to
  // reach the server.
  Backend::PlayFabCloudSave::ChooseCloudOrLocal(Backend::PlayFabCloudSave::CloudOrLocal::Local);
  ASSERT_TRUE(Settle());
  EndRun();
  Platform::Debug::Unsubscribe(listener);
  // Read while the server still runs, and from the first account, which the second run signed in
  // to.
  const std::string uploadedLog = server.UserData(firstAccount)["Log File"];
  server.Stop();
  const std::string errors = stderrFile.Restore();
  std::string seenByTheHook;
  for (const auto& message : messages) seenByTheHook += message + "\n";

  // Two passwords and two device ids make four, so at least three different tickets or tokens must
  // have been collected.
  ASSERT_GE(secrets.size(), 7u);  // password, save password, 2 device ids, tickets, tokens
  const std::pair<const char*, std::string> places[] = {
      {"stderr", errors},
      {"the engine log", seenByTheHook},
      {"the uploaded error log", uploadedLog},
      {"the server's log", server.LogText()},
      {"the server's data file", server.DatabaseBytes()},
  };
  ASSERT_NE(uploadedLog.find("the ticket [secret]"), std::string::npos);
  ASSERT_NE(errors.find("Backend /Client/LoginWithEmailAddress"), std::string::npos)
      << "the requests were logged";
  for (const auto& [where, text] : places) {
    // An empty text would pass the search without proving anything.
    ASSERT_FALSE(text.empty()) << where;
    for (const auto& secret : secrets) {
      EXPECT_EQ(text.find(secret), std::string::npos) << where << " holds a secret";
    }
  }
}

}  // namespace
}  // namespace GameTests
