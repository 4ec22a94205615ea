#include <unistd.h>

#include <fstream>

#include "RoundFixture.h"
#include "platform/engine/ObjectPool.h"

namespace RoundTest {
namespace {

// Resident memory of this process in bytes.
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// Ten minutes of play, round after round with the shipped map: the pool reuses its
// workers and nothing else builds up. Resident memory is checked where no sanitizer
// keeps freed memory aside.
TEST_F(RoundFixture, TenMinutesOfRoundsKeepTheMemoryFlat) {
  Build(Round::RoundContent::Load());
  auto levels = SaveGameController::GetCreditUpgrades();
  levels->MaxPersonnelUpgradeLevel = 19;
  levels->HealthLevel = 200;
  levels->CoolingLevel = 200;

  auto playFor = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      if (!Round::RoundController::roundInProgress) round->StartRound();
      Platform::Engine::RunFrame(kFrame);
    }
  };
  playFor(64 * 60);  // the first minute fills the pool and the caches
  [[maybe_unused]] const long residentAfterAMinute = ResidentBytes();
  // Workers, spawned or idle. (Gem pickups stay on the map until tapped, by design.)
  auto pooled = [this] {
    return round->spawnedPersonnel.size() +
           Platform::ObjectPool::idleCount(Round::PersonnelTemplate());
  };
  const std::size_t pooledAfterAMinute = pooled();
  playFor(64 * 60 * 9);

  EXPECT_LE(pooled(), pooledAfterAMinute);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(ResidentBytes() - residentAfterAMinute, 2 * 1024 * 1024);
#endif
}

}  // namespace
}  // namespace RoundTest
