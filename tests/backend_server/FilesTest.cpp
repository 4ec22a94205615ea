// The entity file API: upload through the returned address, list, download, delete.
#include <gtest/gtest.h>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

// The steps share one entity and one file name and must run in this order, because each expected
// error depends on the upload state left by the call before it.
TEST(BackendFiles, UploadListDownloadAndDelete) {
  TestServer server;
  const Player player = server.SignIn("device-files");
  const httplib::Headers auth{{"X-EntityToken", player.token}};
  const json entity{{"Id", player.entityId}, {"Type", "title_player_account"}};
  const Answer initiated = server.Post("/File/InitiateFileUploads",
                                       {{"Entity", entity}, {"FileNames", {"save.json"}}}, auth);
  ASSERT_EQ(initiated.status, 200) << initiated.raw;
  const std::string uploadUrl = initiated.Data()["UploadDetails"][0]["UploadUrl"];
  const std::string prefix = "http://127.0.0.1:" + std::to_string(server.Port());
  // A reverse search from position 0 can only match at the start, so this is a starts-with test.
  // The later substr(prefix.size()) calls rely on it to turn a full address into the path that
  // httplib expects.
  ASSERT_EQ(uploadUrl.rfind(prefix, 0), 0u) << uploadUrl;
  EXPECT_EQ(server
                .Post("/File/InitiateFileUploads",
                      {{"Entity", entity}, {"FileNames", {"save.json"}}}, auth)
                .Error(),
            "EntityFileOperationPending");
  // An initiated upload with no content yet cannot be finalized, even though it already blocks a
  // second initiate.
  EXPECT_EQ(server
                .Post("/File/FinalizeFileUploads",
                      {{"Entity", entity}, {"FileNames", {"save.json"}}}, auth)
                .Error(),
            "NoEntityFileOperationPending");

  httplib::Client client("127.0.0.1", server.Port());
  // The body {"a":1} is 7 bytes long, which is the Size expected from GetFiles below. Neither this
  // PUT nor the later GET sends an entity token.
  const auto put =
      client.Put(uploadUrl.substr(prefix.size()).c_str(), "{\"a\":1}", "application/json");
  // An httplib result is false when no response came back, so this must hold before put is
  // dereferenced.
  ASSERT_TRUE(put);
  EXPECT_EQ(put->status, 200);
  // An address of the same form that no initiate call returned must be refused.
  const auto forged =
      client.Put("/FileStore/Upload/AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "x", "text/plain");
  EXPECT_EQ(forged->status, 404);

  const Answer finalized =
      server.Post("/File/FinalizeFileUploads",
                  {{"Entity", entity}, {"FileNames", {"save.json"}}, {"ProfileVersion", 0}}, auth);
  ASSERT_EQ(finalized.status, 200) << finalized.raw;
  // The first finalized upload moves the profile from version 0, sent in the request, to 1.
  EXPECT_EQ(finalized.Data()["ProfileVersion"], 1);
  const Answer listed = server.Post("/File/GetFiles", {{"Entity", entity}}, auth);
  const json file = listed.Data()["Metadata"]["save.json"];
  EXPECT_EQ(file["Size"], 7);
  const std::string downloadUrl = file["DownloadUrl"];
  const auto got = client.Get(downloadUrl.substr(prefix.size()).c_str());
  ASSERT_TRUE(got);
  EXPECT_EQ(got->body, "{\"a\":1}");

  // A valid token of another player is refused for this entity.
  const Player other = server.SignIn("device-files-other");
  EXPECT_EQ(
      server.Post("/File/GetFiles", {{"Entity", entity}}, {{"X-EntityToken", other.token}}).status,
      403);
  ASSERT_EQ(
      server.Post("/File/DeleteFiles", {{"Entity", entity}, {"FileNames", {"save.json"}}}, auth)
          .status,
      200);
  // Deleting is not repeatable: the second call finds no file and says so.
  EXPECT_EQ(
      server.Post("/File/DeleteFiles", {{"Entity", entity}, {"FileNames", {"save.json"}}}, auth)
          .Error(),
      "FileNotFound");
  EXPECT_EQ(server.Post("/File/GetFiles", {{"Entity", entity}}, auth).Data()["Metadata"],
            json::object());
  // The address handed out before the deletion must stop serving the content.
  EXPECT_EQ(client.Get(downloadUrl.substr(prefix.size()).c_str())->status, 404);

  // An aborted upload leaves nothing behind and can start again.
  server.Post("/File/InitiateFileUploads", {{"Entity", entity}, {"FileNames", {"b"}}}, auth);
  EXPECT_EQ(server.Post("/File/AbortFileUploads", {{"Entity", entity}, {"FileNames", {"b"}}}, auth)
                .status,
            200);
  // Had the abort left the operation open, this would be refused as pending, like the second
  // initiate at the top.
  EXPECT_EQ(
      server.Post("/File/InitiateFileUploads", {{"Entity", entity}, {"FileNames", {"b"}}}, auth)
          .status,
      200);
}

}  // namespace
}  // namespace BackendTest
