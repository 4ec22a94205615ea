#include "managers/Ports.h"

#include "managers/IManagerRevealScreen.h"

namespace Managers {

Ports Ports::StandIns() {
  Ports ports;
  ports.revealScreen = std::make_shared<NoManagerRevealScreen>();
  return ports;
}

std::vector<std::string> Ports::Missing() const {
  std::vector<std::string> missing;
  Platform::NoteIfEmpty(missing, "managers.revealScreen", revealScreen);
  return missing;
}

}  // namespace Managers
