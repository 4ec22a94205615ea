#include "progression/menu/ConsentPanelOpener.h"

#include "progression/Ports.h"

namespace Progression {

bool ConsentPanelOpener::HasOpener() {
  return static_cast<bool>(Ports::Current().openConsentPanel);
}

bool ConsentPanelOpener::Open() {
  // A copy, so that an opener replaced while it runs stays alive.
  const Opener opener = Ports::Current().openConsentPanel;
  return opener && opener();
}

}  // namespace Progression
