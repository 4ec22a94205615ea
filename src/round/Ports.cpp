#include "round/Ports.h"

#include "round/IRodsBoardService.h"
#include "round/RecordingRoundScoreSink.h"
#include "round/RecordingRoundScreens.h"

namespace Round {

Ports Ports::StandIns() {
  Ports ports;
  ports.scoreSink = std::make_shared<RecordingRoundScoreSink>();
  ports.screens = std::make_shared<RecordingRoundScreens>();
  ports.rodsBoard = std::make_shared<NotSignedInRodsBoardService>();
  return ports;
}

std::vector<std::string> Ports::Missing() const {
  std::vector<std::string> missing;
  Platform::NoteIfEmpty(missing, "round.scoreSink", scoreSink);
  Platform::NoteIfEmpty(missing, "round.screens", screens);
  Platform::NoteIfEmpty(missing, "round.rodsBoard", rodsBoard);
  return missing;
}

}  // namespace Round
