/*
 * Fills and builds the scrolling list that holds a board's rows. BuildList makes the container
 * once, and the content it returns serves as the spawnArea that Fill later puts rows under.
 */
#include "backend/ui/LeaderboardRows.h"

#include "backend/ui/LeaderboardLineItemPrefab.h"
#include "core/utilities/PoolExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Widgets.h"

namespace Backend {

void LeaderboardRows::Fill(Platform::GameObject* spawnArea, const Platform::Prefab& rowTemplate,
                           std::vector<LeaderboardLineItemPrefab*>& spawned,
                           const std::vector<Backend::Leaderboards::HighScoreModel>& entries) {
  // The old rows go back before the checks below, so they are gone even when a missing parent or
  // template stops the new fill.
  PoolExtensions::DespawnList(spawned);
  if (spawnArea == nullptr || !rowTemplate) return;
  // 5 entries give 21 rows, the last 16 blank; 30 entries give 30 rows.
  const std::size_t rows = std::max(entries.size(), kMinimumRows);
  spawned.reserve(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    auto* row = PoolExtensions::SpawnHere<LeaderboardLineItemPrefab>(rowTemplate, spawnArea);
    // A row that fails to spawn is skipped together with its entry, so spawned never receives a
    // null but can end up shorter than rows.
    if (row == nullptr) continue;
    row->Setup(i < entries.size() ? &entries[i] : nullptr);
    spawned.push_back(row);
  }
}

Platform::GameObject* LeaderboardRows::BuildList(Platform::GameObject* panel, float top,
                                                 float bottom) {
  Platform::ScrollList* list = Platform::Widgets::MakeScrollList(panel, "List");
  Platform::Widgets::RectOf(list->gameObject())->Stretch(30, top, 30, bottom);
  Platform::GameObject* content = list->content->gameObject();
  if (auto* layout = content->GetComponent<Platform::LayoutGroup>()) {
    layout->paddingTop = 6;
    layout->paddingBottom = 6;
    layout->paddingLeft = 10;
    layout->paddingRight = 10;
    layout->spacing = 6;
  }
  return content;
}

}  // namespace Backend
