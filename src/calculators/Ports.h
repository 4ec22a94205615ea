#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calculators/IUpgradeWallets.h"
#include "platform/engine/PortSlot.h"

namespace Calculators {

// What the calculators reach in later layers. The app hands the real ones over at
// start (App::InstallWiring); until then, the stand-ins.
struct Ports {
  // The wallets that upgrade and research buys pay from: the round's.
  std::shared_ptr<IUpgradeWallets> wallets;

  // NoUpgradeWallets.
  static Ports StandIns() { return {std::make_shared<NoUpgradeWallets>()}; }
  // The names of the empty ports.
  std::vector<std::string> Missing() const {
    std::vector<std::string> missing;
    Platform::NoteIfEmpty(missing, "calculators.wallets", wallets);
    return missing;
  }

  static const Ports& Current() { return Platform::PortSlot<Ports>::Current(); }
  static void Install(Ports ports) { Platform::PortSlot<Ports>::Install(std::move(ports)); }
};

}  // namespace Calculators
