#include "core/ui/LeaderboardsOpener.h"

#include "core/Ports.h"

namespace Core {

bool LeaderboardsOpener::HasOpener() {
  return static_cast<bool>(Ports::Current().openLeaderboards);
}

Platform::GameObject* LeaderboardsOpener::Open() {
  // A copy, so that an opener replaced while it runs stays alive.
  const Opener opener = Ports::Current().openLeaderboards;
  return opener ? opener() : nullptr;
}

}  // namespace Core
