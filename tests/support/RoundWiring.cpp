// The unit tests run with the round wired in as the game wires it (App::MainGameScene):
// the upgrade and research buys pay from the round's wallets, and the header texts show
// the round's values, also after every reset of the statics. A file of the full test
// program only, so that test programs built from a part of the game do not need the
// round.
#include <memory>

#include "calculators/Ports.h"
#include "core/Ports.h"
#include "platform/engine/StaticRegistry.h"
#include "round/RoundTextReadouts.h"
#include "round/RoundUpgradeWallets.h"
#include "support/Ports.h"

namespace {

void WireRound() {
  TestSupport::SetPort(&Calculators::Ports::wallets,
                       std::make_shared<Round::RoundUpgradeWallets>());
  TestSupport::SetPort(&Core::Ports::textReadouts, std::make_shared<Round::RoundTextReadouts>());
}

// The first use of both ports registers their resets, so that this one runs after them.
const bool wired = [] {
  WireRound();
  return Platform::StaticRegistry::Register(&WireRound);
}();

}  // namespace
