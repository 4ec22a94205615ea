/*
 * Supplies the boards' display texts: a title picked by exact, case-sensitive comparison of the
 * board's name, and a player count set into a format text.
 */
#include "backend/leaderboards/LeaderBoardTextController.h"

#include <string_view>

namespace Backend::Leaderboards {
namespace {

// `format` with its one "{0}" replaced by the number.
std::string AppendLineSingleText(std::string_view format, long long number) {
  // In "Total Players: {0}" the marker is at 15, so the number goes between the first 15
  // characters and whatever follows position 18. Without a marker the format comes back whole.
  const std::size_t at = format.find("{0}");
  std::string text(format.substr(0, at));
  if (at != std::string_view::npos) {
    text += std::to_string(number);
    text += format.substr(at + 3);
  }
  return text;
}

}  // namespace

std::string LeaderBoardTextController::GetLeaderBoardName(std::string_view leaderBoardName) {
  if (leaderBoardName == "MostCredits") return leaderBoard_mostCredits;
  if (leaderBoardName == "MostCash") return leaderBoard_mostMoney;
  if (leaderBoardName == "MostPersonnelKilled") return leaderBoard_mostPersonnelKilled;
  return {};
}

std::string LeaderBoardTextController::GetTotalPlayersText(long long count) {
  return AppendLineSingleText(totalPlayers, count);
}

}  // namespace Backend::Leaderboards
