#include "progression/Ports.h"

#include "progression/research/ILocalNotifications.h"

namespace Progression {

Ports Ports::StandIns() {
  Ports ports;
  ports.notifications = std::make_shared<RecordingLocalNotifications>();
  return ports;
}

std::vector<std::string> Ports::Missing() const {
  std::vector<std::string> missing;
  // A port added to the struct needs its own line here, or its absence goes unreported.
  Platform::NoteIfEmpty(missing, "progression.notifications", notifications);
  Platform::NoteIfEmpty(missing, "progression.openConsentPanel", openConsentPanel);
  Platform::NoteIfEmpty(missing, "progression.plutoniumRodLadder", plutoniumRodLadder);
  Platform::NoteIfEmpty(missing, "progression.leaderBoardSelect", leaderBoardSelect);
  return missing;
}

}  // namespace Progression
