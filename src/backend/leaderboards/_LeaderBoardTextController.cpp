/*
 * Gives a board's title by refilling one shared string, so the returned reference shows the title
 * of the latest call; a caller that needs the text for longer must copy it.
 */
#include "backend/leaderboards/_LeaderBoardTextController.h"

namespace Assets::Scripts::LeaderBoards {
namespace {

std::string& Builder() {
  static std::string builder = [] {
    std::string text;
    text.reserve(50);
    return text;
  }();
  return builder;
}

}  // namespace

const std::string& _LeaderBoardTextController::GetLeaderBoardName(
    std::string_view leaderBoardName) {
  std::string& builder = Builder();
  builder.clear();
  if (leaderBoardName == "MostCredits") {
    builder += leaderBoard_mostCredits;
  } else if (leaderBoardName == "MostCash") {
    builder += leaderBoard_mostMoney;
  } else if (leaderBoardName == "MostPersonnelKilled") {
    builder += leaderBoard_mostPersonelKilled;
  }
  // For an unknown name the string is still empty from the clear above.
  return builder;
}

}  // namespace Assets::Scripts::LeaderBoards
