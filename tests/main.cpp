#include <gtest/gtest.h>

#include "platform/DateTime.h"
#include "platform/engine/StaticRegistry.h"

namespace {

// Every test starts from a clean process state: every registered static is reset
// and the wall clock is the system's.
class ResetStatics : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Platform::StaticRegistry::ResetAll();
    Platform::WallClock::Reset();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
  return RUN_ALL_TESTS();
}
