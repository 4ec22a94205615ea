#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/DateTime.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/storage/CacheFile.h"

namespace {

// Every test starts from a clean process state: every registered static is reset,
// the wall clock is the system's, and there is no cache folder (what a test makes
// never depends on an earlier run; tests of the cache give it a folder of their own).
class ResetStatics : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Platform::StaticRegistry::ResetAll();
    Platform::WallClock::Reset();
    Platform::CacheFolder::Set({});
  }
};

}  // namespace

int main(int argc, char** argv) {
  // No test reaches a real backend: a game wired from its settings speaks to a
  // closed port on this machine unless the test points it at its own server.
  ::setenv("OVRELUX_BACKEND_URL", "http://127.0.0.1:9", 1);
  // A time zone where the game asks for no consent at start, whatever this machine's.
  ::setenv("TZ", "UTC", 1);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
  return RUN_ALL_TESTS();
}
