/*
 * Turns a click on a footer tab into a page switch: while enabled, the footer listens to
 * FooterButtonClicked and asks the current UIController for the matching page.
 */
#include "progression/menu/_FooterPrefab.h"

#include "core/events/EventsController.h"
#include "progression/menu/UIController.h"

namespace Assets::Scripts::UI::MainMenu {

using Controllers::UIController;
using Controllers::StaticControllers::EventsController;
using Enums::FooterButtonEnum;

void _FooterPrefab::OnEnable() {
  // The handler is static and holds no footer pointer; it looks up the controller anew on each
  // click.
  onTab_ = EventsController::FooterButtonClicked.Subscribe(&_FooterPrefab::OpenPage);
}

void _FooterPrefab::OnDisable() { onTab_.Reset(); }

void _FooterPrefab::OpenPage(FooterButtonEnum tab) {
  UIController* ui = UIController::Instance;
  // With no controller awake the click is ignored.
  if (ui == nullptr) return;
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

}  // namespace Assets::Scripts::UI::MainMenu
