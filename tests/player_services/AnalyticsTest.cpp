#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/StaticRegistry.h"
#include "platform/services/AnalyticsService.h"
#include "player_services/AnalyticsController.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace PlayerServicesTests {
namespace {

using Platform::DependencyStatus;
using PlayerServices::AnalyticsController;

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::StaticRegistry::ResetAll(); }
  void TearDown() override { Platform::StaticRegistry::ResetAll(); }

  std::shared_ptr<Platform::AnalyticsService> Service(DependencyStatus answer) {
    return std::make_shared<Platform::AnalyticsService>(
        folder.Path() / Platform::AnalyticsService::kFileName, answer);
  }
  std::vector<nlohmann::json> Records() const {
    std::vector<nlohmann::json> records;
    std::ifstream in(folder.Path() / Platform::AnalyticsService::kFileName);
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
  }

  TestSupport::TemporaryFolder folder;
};

// Setup returns at once; the check's answer arrives on a worker thread. A failure
// writes its error there (to stderr: the main thread's log subscribers, the error
// log among them, hear nothing of another thread) and leaves no application object;
// success publishes it. The test waits for the check before it reads the outcome
// (the ThreadSanitizer run checks that nothing races).
TEST_F(AnalyticsTest, TheDependencyCheckAnswersOnAWorkerThread) {
  {
    const TestSupport::LogCapture mainThreadLog;
    testing::internal::CaptureStderr();
    AnalyticsController(Service(DependencyStatus::UnavailableMissing)).Setup();
    AnalyticsController::Service()->WaitForChecks();
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("[Error] Could not resolve all analytics dependencies: "
                           "UnavailableMissing"),
              std::string::npos)
        << written;
    EXPECT_TRUE(mainThreadLog.Entries().empty());
    EXPECT_EQ(AnalyticsController::defaultInstance(), nullptr);
  }
  AnalyticsController(Service(DependencyStatus::Available)).Setup();
  // Read while the check may still run: published under its lock.
  const auto early = AnalyticsController::defaultInstance();
  EXPECT_TRUE(early == nullptr || early == Platform::AnalyticsApp::DefaultInstance());
  AnalyticsController::Service()->WaitForChecks();
  EXPECT_EQ(AnalyticsController::defaultInstance(), Platform::AnalyticsApp::DefaultInstance());
}

// The consent switches collection; events are kept only while it is on.
TEST_F(AnalyticsTest, ConsentSwitchesCollection) {
  AnalyticsController::SetConsent(false);  // no service yet: nothing happens
  auto service = Service(DependencyStatus::Available);
  const AnalyticsController controller(service);
  service->LogEvent("first_start");
  AnalyticsController::SetConsent(false);
  service->LogEvent("not_collected");
  EXPECT_FALSE(service->CollectionEnabled());
  AnalyticsController::SetConsent(true);
  service->LogEvent("round_over");

  std::vector<std::string> kept;
  for (const auto& record : Records()) {
    if (record.contains("Event")) kept.push_back("event " + record["Event"].get<std::string>());
    if (record.contains("Collection")) {
      kept.push_back(std::string("collection ") +
                     (record["Collection"].get<bool>() ? "on" : "off"));
    }
    EXPECT_TRUE(record.contains("Time"));
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"event first_start", "collection off", "collection on",
                                            "event round_over"}));
}

// A named pipe in the file's place (a plain open for appending would wait for a
// reader for ever) is reported once; collection goes on without a file.
TEST_F(AnalyticsTest, ANamedPipeInTheFilesPlaceIsReportedOnceAndNeverWaitedOn) {
  const auto file = folder.Path() / Platform::AnalyticsService::kFileName;
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  TestSupport::LogCapture log;
  const auto service = Service(DependencyStatus::Available);
  service->SetAnalyticsCollectionEnabled(true);
  service->LogEvent("round_start");
  EXPECT_EQ(log.Count(Platform::LogType::Warning), 1);
  EXPECT_TRUE(log.AnyContains(file.string()));
  EXPECT_TRUE(log.AnyContains("it is a named pipe, not a file"));
}

}  // namespace
}  // namespace PlayerServicesTests
