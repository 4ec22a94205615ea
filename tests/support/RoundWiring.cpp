// The unit tests run with the round wired in as the game wires it (App::MainGameScene):
// the upgrade and research buys pay from the round's wallets, and the header texts show
// the round's values. A file of the full test program only, so that test programs built
// from a part of the game do not need the round.
#include <memory>

#include "calculators/IUpgradeWallets.h"
#include "core/text/GameTextController.h"
#include "round/RoundTextReadouts.h"
#include "round/RoundUpgradeWallets.h"

namespace {

const bool wired = [] {
  Calculators::UpgradeWallets::Set(std::make_shared<Round::RoundUpgradeWallets>());
  Core::GameTextController::SetReadouts(std::make_shared<Round::RoundTextReadouts>());
  return true;
}();

}  // namespace
