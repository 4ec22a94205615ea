// CloudScript/ExecuteFunction and the game's four cloud functions.
#include <chrono>

#include "ApiError.h"
#include "Operations.h"

namespace BackendServer {

namespace {

using nlohmann::json;

// "SubmitScore": {PlayerName, Score, GameName, LeaderBoardName}. The rods board
// adds the score to the player's entry; every other board keeps the best.
json SubmitScore(OperationContext& context, const json* parameter) {
  if (!parameter || !parameter->is_object()) {
    throw InvalidField("FunctionParameter", "SubmitScore takes an object.");
  }
  const RequestReader score(*parameter, "FunctionParameter");
  const std::string playerName = score.String("PlayerName", 0, 100);
  const double value = score.Number("Score");
  (void)score.OptionalString("GameName", 100);
  const std::string board = score.String("LeaderBoardName", 1, 64);
  context.store.SubmitScore(board, context.Signed().playfabId, playerName, value,
                            context.clock.Now());
  return true;
}

// "GetLeaderboard": {GameName (may be null), LeaderboardName}; the best entries,
// ranked from 1.
json GetLeaderboard(OperationContext& context, const json* parameter) {
  if (!parameter || !parameter->is_object()) {
    throw InvalidField("FunctionParameter", "GetLeaderboard takes an object.");
  }
  const RequestReader request(*parameter, "FunctionParameter");
  const std::string board = request.String("LeaderboardName", 1, 64);
  (void)request.OptionalString("GameName", 100);
  json entries = json::array();
  for (const auto& entry : context.store.TopScores(board, kLeaderboardSize)) {
    entries.push_back({{"Id", entry.id},
                       {"PlayerName", entry.playerName},
                       {"PlayFabId", entry.playfabId},
                       {"Score", entry.score},
                       {"Rank", static_cast<double>(entry.rank)}});
  }
  return entries;
}

// "MigrateAccount": the player id held before an e-mail sign-in, as a JSON string.
// Moves that account's board entries and the player data the caller lacks to the
// caller, if the caller owns it (see Store::MigrateAccount).
json MigrateAccount(OperationContext& context, const json* parameter) {
  if (!parameter || !parameter->is_string() || parameter->get_ref<const std::string&>().empty() ||
      parameter->get_ref<const std::string&>().size() > 32) {
    throw InvalidField("FunctionParameter",
                       "MigrateAccount takes the previous player id as a JSON string.");
  }
  context.store.MigrateAccount(context.Signed().playfabId, parameter->get<std::string>());
  return true;
}

// "DeleteRodScore": no parameter; removes the caller's rods entry.
json DeleteRodScore(OperationContext& context, const json*) {
  context.store.DeleteScore(kRodsBoard, context.Signed().playfabId);
  return true;
}

json ExecuteFunction(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const std::string name = body.String("FunctionName", 1, 100);
  (void)CheckOwnEntity(body, context, false);
  (void)body.OptionalBool("GeneratePlayStreamEvent");
  const json* parameter = body.Raw("FunctionParameter");
  const auto started = std::chrono::steady_clock::now();
  json result;
  if (name == "SubmitScore") {
    result = SubmitScore(context, parameter);
  } else if (name == "GetLeaderboard") {
    result = GetLeaderboard(context, parameter);
  } else if (name == "MigrateAccount") {
    result = MigrateAccount(context, parameter);
  } else if (name == "DeleteRodScore") {
    result = DeleteRodScore(context, parameter);
  } else {
    throw ApiError(Errors::CloudScriptNotFound, "No cloud function named " + name.substr(0, 100),
                   json{{"FunctionName", {"Unknown function."}}});
  }
  const auto elapsed =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return json{{"FunctionName", name},
              {"FunctionResult", result},
              {"FunctionResultSize", result.dump().size()},
              {"FunctionResultTooLarge", false},
              {"ExecutionTimeMilliseconds", static_cast<std::int64_t>(elapsed)}};
}

}  // namespace

void AddCloudScriptOperations(std::vector<Operation>& operations) {
  operations.push_back({"CloudScript/ExecuteFunction", Auth::EntityToken, ExecuteFunction});
}

}  // namespace BackendServer
