// No secret of a session (ticket, entity token, password, device id) reaches the
// server's log, its request log or its data file.
#include <gtest/gtest.h>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

TEST(BackendSecrets, NoSecretInTheLogTheRequestLogOrTheDataFile) {
  BackendServer::ServerConfig config;
  // With a quiet log the searches below would prove little, so the server logs verbosely and a
  // later assertion confirms it.
  config.verbose = true;
  TestServer server(config);
  const std::string device = "device-id-4f1c9a7e2b";
  const std::string secondDevice = "device-id-second-77aa";
  const std::string password = "pass-word-93kd81";
  const Player player = server.SignUp(device, "secret.owner@example.com", password);
  server.Post(
      "/Client/LoginWithEmailAddress",
      {{"TitleId", "OVRLX"}, {"Email", "secret.owner@example.com"}, {"Password", "wrong-93kd81"}});
  // The address differs from the signed-up one in letter case and must still find the account.
  const Answer login = server.Post(
      "/Client/LoginWithEmailAddress",
      {{"TitleId", "OVRLX"}, {"Email", "SECRET.owner@example.com"}, {"Password", password}});
  ASSERT_EQ(login.status, 200);
  // This is the same player with the ticket and token of the second login, so the secrets of both
  // sessions are searched for at the end.
  const Player email{device, login.Data()["SessionTicket"],
                     login.Data()["EntityToken"]["EntityToken"], player.playfabId, player.entityId};
  server.Call("LinkAndroidDeviceID", {{"AndroidDeviceId", secondDevice}, {"ForceLink", true}},
              email);
  server.Call("UpdateUserData", {{"Data", {{"Cloud Save", "{}"}}}}, email);
  // The altered ticket still contains the whole real one, so a log line quoting the refused header
  // would be caught by the substring search.
  server.Post("/Client/GetTime", json::object(), {{"X-Authorization", email.ticket + "x"}});
  server.Admin("SetFault", {{"Operation", "Client/GetTime"}, {"Kind", "error"}});
  server.Call("GetTime", json::object(), email);
  server.Function("DeleteRodScore", nullptr, email);
  // The request log is fetched through the running server, so this must come before Stop.
  const std::string requestLog = server.Admin("GetRequestLog").raw;
  server.Stop();

  const std::string log = server.Log();
  const std::string data = DatabaseBytes(server.Folder());
  // These three checks are controls: they show that each text really holds recorded traffic or
  // data, since an empty text would pass every search below.
  ASSERT_NE(log.find("LoginWithEmailAddress"), std::string::npos) << "the log is not verbose";
  EXPECT_NE(data.find("pbkdf2-sha256$"), std::string::npos) << "the password hash is missing";
  EXPECT_NE(requestLog.find("X-Authorization"), std::string::npos);
  for (const std::string& secret :
       {device, secondDevice, password, player.ticket, player.token, email.ticket, email.token}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << "the log holds " << secret;
    EXPECT_EQ(requestLog.find(secret), std::string::npos) << "the request log holds " << secret;
    EXPECT_EQ(data.find(secret), std::string::npos) << "the data file holds " << secret;
  }
}

}  // namespace
}  // namespace BackendTest
