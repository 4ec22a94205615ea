#include "progression/menu/ConsentPanelOpener.h"

#include <utility>

#include "platform/engine/StaticRegistry.h"

namespace Progression {
namespace {

ConsentPanelOpener::Opener& Registered() {
  static ConsentPanelOpener::Opener opener;
  return opener;
}

const bool registered = Platform::StaticRegistry::Register(&ConsentPanelOpener::ResetStatics);

}  // namespace

void ConsentPanelOpener::SetOpener(Opener opener) {
  (void)registered;
  Registered() = std::move(opener);
}

bool ConsentPanelOpener::HasOpener() { return static_cast<bool>(Registered()); }

bool ConsentPanelOpener::Open() {
  // A copy, so an opener that replaces itself while it runs stays alive.
  Opener opener = Registered();
  return opener && opener();
}

void ConsentPanelOpener::ResetStatics() { Registered() = nullptr; }

}  // namespace Progression
