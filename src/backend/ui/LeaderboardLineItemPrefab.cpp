/*
 * Fills one pooled row from a score entry and wipes it when it is disabled. The wipe is what makes
 * Setup with null give a blank row: Setup returns early then and relies on the labels already
 * being empty and in the unselected colour.
 */
#include "backend/ui/LeaderboardLineItemPrefab.h"

#include "backend/PlayFabLogin.h"
#include "backend/leaderboards/LeaderBoardController.h"
#include "core/text/NumberCache.h"
#include "platform/render/RichText.h"
#include "platform/ui/Label.h"

namespace Backend {
namespace {

using Backend::Leaderboards::HighScoreModel;
using Backend::Leaderboards::LeaderBoardController;
using Core::NumberCache;

void Paint(Platform::Label* label, Platform::Color color) {
  if (label) label->color = color;
}

}  // namespace

LeaderboardLineItemPrefab* LeaderboardLineItemPrefab::Setup(const HighScoreModel* entry) {
  if (entry == nullptr) return this;
  // The own entry is told by its PlayFab id, not by the shown name, so another player with the
  // same name is not highlighted.
  const bool own = entry->PlayFabId == PlayFabLogin::playfabId.value_or(std::string());
  const Platform::Color color =
      own ? LeaderBoardController::SelectedColor : LeaderBoardController::UnselectedColor;
  for (Platform::Label* label : {Rank, Name, Score}) Paint(label, color);
  if (Rank) Rank->SetText(NumberCache::GetTwoDecimalNumberFormatStringBuilder(entry->Rank));
  if (Name) Name->SetText(Platform::EscapeRichText(entry->PlayerName));
  if (Score) Score->SetText(NumberCache::GetTwoDecimalNumberFormatStringBuilder(entry->Score));
  return this;
}

void LeaderboardLineItemPrefab::OnDisable() {
  for (Platform::Label* label : {Rank, Name, Score}) {
    if (!label) continue;
    label->SetText("");
    label->color = LeaderBoardController::UnselectedColor;
  }
}

}  // namespace Backend
