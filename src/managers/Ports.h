#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PortSlot.h"

namespace Managers {

class IManagerRevealScreen;

// What the managers reach in later layers: the card screens. The app hands the real
// ones over at start (App::InstallWiring); until then, and in tests that run without
// it, the stand-ins named below.
struct Ports {
  // The reveal panel the card controller opens after a draw and after a merge.
  // Stand-in: NoManagerRevealScreen.
  std::shared_ptr<IManagerRevealScreen> revealScreen;

  static Ports StandIns();
  // The names of the empty ports, as "managers.revealScreen".
  std::vector<std::string> Missing() const;

  static const Ports& Current() { return Platform::PortSlot<Ports>::Current(); }
  static void Install(Ports ports) { Platform::PortSlot<Ports>::Install(std::move(ports)); }
};

}  // namespace Managers
