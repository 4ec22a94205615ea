/*
 * Fills one board row from an entry and blanks it again when the row is disabled. Setup chooses
 * the colour and writes the three labels, and OnDisable undoes both, so a reused row does not
 * start with the previous player's text or highlight. Labels that are not set are skipped
 * throughout.
 */
#include "backend/ui/LeaderboardLineItemPrefab.h"

#include "backend/PlayFabLogin.h"
#include "backend/leaderboards/_LeaderBoardController.h"
#include "core/text/NumberCache.h"
#include "platform/render/RichText.h"
#include "platform/ui/Label.h"

namespace Assets::Scripts::UI::LeaderBoards {
namespace {

using Assets::QuorvaneStudioBoilerPlate::Scripts::GenericFunctions::NumberCache;
using Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration::PlayFabLogin;
using Assets::Scripts::LeaderBoards::_LeaderBoardController;
using Assets::Scripts::LeaderBoards::HighScoreModel;

void Paint(Platform::Label* label, Platform::Color color) {
  if (label) label->color = color;
}

}  // namespace

LeaderboardLineItemPrefab* LeaderboardLineItemPrefab::Setup(const HighScoreModel* entry) {
  // A null entry leaves the row as it was, and the row is still returned.
  if (entry == nullptr) return this;
  // Ids are compared exactly, and the name plays no part: a player with the same name is not
  // highlighted.
  const bool own = entry->PlayFabId == PlayFabLogin::playfabId.value_or(std::string());
  const Platform::Color color =
      own ? _LeaderBoardController::SelectedColor : _LeaderBoardController::UnselectedColor;
  for (Platform::Label* label : {Rank, Name, Score}) Paint(label, color);
  if (Rank) Rank->SetText(NumberCache::GetTwoDecimalNumberFormatStringBuilder(entry->Rank));
  // The name is a player's own text, so it is escaped to keep markup in it from acting on the
  // label.
  if (Name) Name->SetText(Platform::EscapeRichText(entry->PlayerName));
  if (Score) Score->SetText(NumberCache::GetTwoDecimalNumberFormatStringBuilder(entry->Score));
  return this;
}

void LeaderboardLineItemPrefab::OnDisable() {
  // The colour is reset along with the text, since Setup may have turned all three labels green.
  for (Platform::Label* label : {Rank, Name, Score}) {
    if (!label) continue;
    label->SetText("");
    label->color = _LeaderBoardController::UnselectedColor;
  }
}

}  // namespace Assets::Scripts::UI::LeaderBoards
