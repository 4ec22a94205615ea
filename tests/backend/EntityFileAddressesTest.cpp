#include <gtest/gtest.h>

#include "backend/BackendFixture.h"
#include "backend/PlayFabFiles.h"
#include "core/models/SaveFileModel.h"
#include "support/LogCapture.h"

namespace BackendTests {
namespace {

using Backend::PlayFabFiles;
using Core::SaveFileModel;
using Json = nlohmann::ordered_json;

// The upload and download addresses come from the backend's answers. One that is
// neither https nor on this machine is not used: the save gives false without a
// finalize, the load fails, nothing goes to the address, and the address (which
// may carry an access token) is not logged.
TEST_F(BackendTest, EntityFileAddressesOutsideTheRulesAreNotUsed) {
  SignIn();
  const std::string upload = "http://files.example.com/upload?sig=secret-token";
  const std::string download = "ftp://files.example.com/download?sig=secret-token";
  backend->routes["/File/InitiateFileUploads"] = [&](const Json&, const std::string&) {
    return FakeBackend::Ok({{"UploadDetails", {{{"FileName", "f"}, {"UploadUrl", upload}}}}});
  };
  backend->routes["/File/GetFiles"] = [&](const Json&, const std::string&) {
    return FakeBackend::Ok({{"Metadata", {{"f", {{"FileName", "f"}, {"DownloadUrl", download}}}}}});
  };
  const TestSupport::LogCapture log;
  EXPECT_FALSE(Settle(PlayFabFiles::SaveFile(SaveFileModel{}, "f")).value());
  const auto load = Settle(PlayFabFiles::LoadFile<SaveFileModel>("f"));
  ASSERT_TRUE(load.failed());
  EXPECT_EQ(load.failure(), "Load Cloud Save Failed");

  for (const auto& sent : backend->sent) {
    EXPECT_EQ(sent.request.method, Platform::HttpMethod::Post) << sent.request.url;
    EXPECT_NE(sent.path, "/File/FinalizeFileUploads");
  }
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("secret-token"), std::string::npos) << entry.message;
  }
  EXPECT_TRUE(log.AnyContains("The download of the file f failed"));
}

}  // namespace
}  // namespace BackendTests
