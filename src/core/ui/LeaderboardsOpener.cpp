#include "core/ui/LeaderboardsOpener.h"

#include <utility>

#include "platform/engine/StaticRegistry.h"

namespace Core {
namespace {

LeaderboardsOpener::Opener& Registered() {
  static LeaderboardsOpener::Opener opener;
  return opener;
}

const bool registered = Platform::StaticRegistry::Register(&LeaderboardsOpener::ResetStatics);

}  // namespace

void LeaderboardsOpener::SetOpener(Opener opener) {
  (void)registered;
  Registered() = std::move(opener);
}

bool LeaderboardsOpener::HasOpener() { return static_cast<bool>(Registered()); }

Platform::GameObject* LeaderboardsOpener::Open() {
  // A copy, so an opener that replaces itself while it runs stays alive.
  const Opener opener = Registered();
  return opener ? opener() : nullptr;
}

void LeaderboardsOpener::ResetStatics() { Registered() = nullptr; }

}  // namespace Core
