#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PortSlot.h"

namespace Round {

class IRodsBoardService;
class IRoundScoreSink;
class IRoundScreens;

// What the round reaches in later layers: the online boards and the screens. The app
// hands the real ones over at start (App::InstallWiring); until then, and in tests
// that run without it, the stand-ins named below.
struct Ports {
  // Where the round's scores go at every round's end (RoundController::ScoreSink).
  // Stand-in: RecordingRoundScoreSink.
  std::shared_ptr<IRoundScoreSink> scoreSink;
  // The screens the round controller opens (RoundController::Screens). Stand-in:
  // RecordingRoundScreens.
  std::shared_ptr<IRoundScreens> screens;
  // The rods' board and the sale's cloud call (PlutoniumRodsController::BoardService).
  // Stand-in: NotSignedInRodsBoardService.
  std::shared_ptr<IRodsBoardService> rodsBoard;

  static Ports StandIns();
  // The names of the empty ports, as "round.scoreSink".
  std::vector<std::string> Missing() const;

  static const Ports& Current() { return Platform::PortSlot<Ports>::Current(); }
  static void Install(Ports ports) { Platform::PortSlot<Ports>::Install(std::move(ports)); }
};

}  // namespace Round
