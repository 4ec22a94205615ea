#include "backend/leaderboards/LeaderBoardTextController.h"

#include <string_view>

namespace Backend::Leaderboards {
namespace {

std::string& Builder() {
  static std::string builder = [] {
    std::string text;
    text.reserve(50);
    return text;
  }();
  return builder;
}

// The builder cleared, then `format` with its one "{0}" replaced by the number.
const std::string& AppendLineSingleText(std::string_view format, long long number) {
  std::string& builder = Builder();
  builder.clear();
  const std::size_t at = format.find("{0}");
  builder += format.substr(0, at);
  if (at != std::string_view::npos) {
    builder += std::to_string(number);
    builder += format.substr(at + 3);
  }
  return builder;
}

}  // namespace

const std::string& LeaderBoardTextController::GetLeaderBoardName(std::string_view leaderBoardName) {
  std::string& builder = Builder();
  builder.clear();
  if (leaderBoardName == "MostCredits") {
    builder += leaderBoard_mostCredits;
  } else if (leaderBoardName == "MostCash") {
    builder += leaderBoard_mostMoney;
  } else if (leaderBoardName == "MostPersonnelKilled") {
    builder += leaderBoard_mostPersonnelKilled;
  }
  return builder;
}

const std::string& LeaderBoardTextController::GetTotalPlayersText(long long count) {
  return AppendLineSingleText(totalPlayers, count);
}

}  // namespace Backend::Leaderboards
