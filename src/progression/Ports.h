#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PortSlot.h"
#include "platform/engine/Prefab.h"

namespace Progression {

class ILocalNotifications;

// What the progression reaches in later layers: the device notifications, the
// consent panel and the header's online panels. The app hands the real ones over at
// start (App::InstallWiring); until then, and in tests that run without it, the
// stand-ins named below.
struct Ports {
  // Where finished research is announced (ResearchController::Notifications).
  // Stand-in: RecordingLocalNotifications.
  std::shared_ptr<ILocalNotifications> notifications;
  // Shows the consent panel and says whether one opened (ConsentPanelOpener). Empty in
  // the stand-ins: there is no consent flow, and the settings panel hides its consent
  // button.
  std::function<bool()> openConsentPanel;
  // The pop-ups behind the main menu header's rods and leaderboard buttons, given to
  // each header the menu builds. Stand-ins: empty templates (nothing opens).
  Platform::Prefab plutoniumRodLadder;
  Platform::Prefab leaderBoardSelect;

  static Ports StandIns();
  // The names of the empty ports, as "progression.notifications".
  std::vector<std::string> Missing() const;

  static const Ports& Current() { return Platform::PortSlot<Ports>::Current(); }
  static void Install(Ports ports) { Platform::PortSlot<Ports>::Install(std::move(ports)); }
};

}  // namespace Progression
