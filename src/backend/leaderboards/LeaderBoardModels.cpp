/*
 * Turns the cloud functions' parameters into JSON and their results into board entries.
 * ReadHighScores takes a list as it is or parses it out of a string, and ReadList fills the models
 * through the typed Read helpers. These throw NotAnEntry on a value of the wrong type, which
 * ReadHighScores catches, so one such member empties the whole result instead of costing one
 * entry.
 */
#include "backend/leaderboards/LeaderBoardModels.h"

#include <cmath>
#include <string_view>

namespace Backend::Leaderboards {
namespace {

using Json = nlohmann::ordered_json;

// A list inside a text longer than this is not read.
constexpr std::size_t kMaxTextBytes = 4u << 20;

// Folds ASCII letters only, whatever the locale: 'P' (80) + 32 is 'p' (112), so "playerName"
// matches "PlayerName". All other bytes must be equal.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Returns a pointer into `entry`, null when the member is missing. If two names differ only in
// case, the first one wins.
const Json* Member(const Json& entry, std::string_view name) {
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (SameName(it.key(), name)) return &it.value();
  }
  return nullptr;
}

struct NotAnEntry {};

std::string ReadString(const Json* value) {
  if (value == nullptr || value->is_null()) return {};
  if (!value->is_string()) throw NotAnEntry{};
  return value->get<std::string>();
}

double ReadNumber(const Json* value) {
  if (value == nullptr || value->is_null()) return 0;
  if (!value->is_number()) throw NotAnEntry{};
  const double number = value->get<double>();
  return std::isfinite(number) ? number : 0;
}

// Accepts whole numbers only: 7 is an id, but 7.0 is a floating-point value to the JSON library
// and throws. Score and Rank take both.
std::optional<std::int64_t> ReadId(const Json* value) {
  if (value == nullptr || value->is_null()) return std::nullopt;
  if (!value->is_number_integer()) throw NotAnEntry{};
  return value->get<std::int64_t>();
}

std::vector<HighScoreModel> ReadList(const Json& list) {
  std::vector<HighScoreModel> entries;
  entries.reserve(list.size());
  for (const Json& entry : list) {
    if (!entry.is_object()) continue;
    HighScoreModel model;
    model.Id = ReadId(Member(entry, "Id"));
    model.PlayerName = ReadString(Member(entry, "PlayerName"));
    model.PlayFabId = ReadString(Member(entry, "PlayFabId"));
    model.Score = ReadNumber(Member(entry, "Score"));
    model.Rank = ReadNumber(Member(entry, "Rank"));
    entries.push_back(std::move(model));
  }
  return entries;
}

}  // namespace

Json GenericSubmitScoreModel::ToJson() const {
  // A braced list of pairs that each start with a string becomes a JSON object, and ordered_json
  // keeps the pairs in the order given.
  return Json{{"PlayerName", PlayerName},
              {"Score", Score},
              {"GameName", GameName},
              {"LeaderBoardName", LeaderBoardName}};
}

Json GenericPlayersAroundPlayerRequestModel::ToJson() const {
  Json json = Json::object();
  json["GameName"] = GameName ? Json(*GameName) : Json(nullptr);
  json["LeaderboardName"] = LeaderboardName;
  return json;
}

std::vector<HighScoreModel> ReadHighScores(const Json& functionResult) {
  try {
    if (functionResult.is_array()) return ReadList(functionResult);
    if (functionResult.is_string()) {
      const auto& text = functionResult.get_ref<const std::string&>();
      // Checked before parsing, to bound the work: the limit is 4 * 1,048,576 = 4,194,304 bytes,
      // and a text of exactly that size is still parsed.
      if (text.size() > kMaxTextBytes) return {};
      // The false turns parse exceptions off: bad text gives a discarded value, which is no array
      // and falls through to the empty return.
      const Json inner = Json::parse(text, nullptr, false);
      if (inner.is_array()) return ReadList(inner);
    }
  } catch (const NotAnEntry&) {
  } catch (const nlohmann::json::exception&) {
  }
  return {};
}

}  // namespace Backend::Leaderboards
