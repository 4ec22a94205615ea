/*
 * Turns footer taps into page changes: while enabled it listens to FooterButtonClicked and calls
 * the matching method of the scene's UIController.
 */
#include "progression/menu/FooterPrefab.h"

#include "core/events/EventsController.h"
#include "progression/menu/UIController.h"

namespace Progression {

using Core::EventsController;
using Core::FooterButtonEnum;

void FooterPrefab::OnEnable() {
  onTab_ = EventsController::FooterButtonClicked.Subscribe(&FooterPrefab::OpenPage);
}

void FooterPrefab::OnDisable() { onTab_.Reset(); }

void FooterPrefab::OpenPage(FooterButtonEnum tab) {
  UIController* ui = UIController::Instance;
  // Without a UIController in the scene the tap changes no page.
  if (ui == nullptr) return;
  // There is no default case, so a new tab opens nothing until it gets a case of its own here.
  switch (tab) {
    case FooterButtonEnum::Landing:
      ui->OpenMainLandingUI();
      break;
    case FooterButtonEnum::Upgrades:
      ui->OpenMainUpgradeUI();
      break;
    case FooterButtonEnum::Research:
      ui->OpenMainResearchUI();
      break;
    case FooterButtonEnum::Managers:
      ui->OpenMainManagerUI();
      break;
  }
}

}  // namespace Progression
