#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Backend::Leaderboards {

// The parameter of the cloud function "SubmitScore"; written with these member names,
// in this order.
struct GenericSubmitScoreModel {
  std::string PlayerName;
  double Score = 0;
  std::string GameName;
  std::string LeaderBoardName;

  nlohmann::ordered_json ToJson() const;
};

// The parameter of the cloud function "GetLeaderboard" (note the small b). An unset
// GameName is sent as null.
struct GenericPlayersAroundPlayerRequestModel {
  std::optional<std::string> GameName;
  std::string LeaderboardName;

  nlohmann::ordered_json ToJson() const;
};

// One entry of a board as "GetLeaderboard" returns it.
struct HighScoreModel {
  std::optional<std::int64_t> Id;
  std::string PlayerName;
  std::string PlayFabId;
  double Score = 0;
  double Rank = 0;

  bool operator==(const HighScoreModel&) const = default;
};

// The entries of a "GetLeaderboard" result: a JSON list of entries, or a JSON string
// holding one. Member names match without regard to case (a function may answer in
// camelCase); a missing member keeps its default, and an entry that is no object is
// skipped. Anything else (a member of the wrong type, another kind of value, text that
// is no JSON) reads as no entries.
std::vector<HighScoreModel> ReadHighScores(const nlohmann::ordered_json& functionResult);

}  // namespace Backend::Leaderboards
