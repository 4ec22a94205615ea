#include "backend/ui/LeaderboardRows.h"

#include "backend/ui/LeaderboardLineItemPrefab.h"
#include "core/utilities/PoolExtensions.h"

namespace Assets::Scripts::UI::LeaderBoards {

void LeaderboardRows::Fill(
    Platform::GameObject* spawnArea, const Platform::Prefab& rowTemplate,
    std::vector<LeaderboardLineItemPrefab*>& spawned,
    const std::vector<Assets::Scripts::LeaderBoards::HighScoreModel>& entries) {
  PoolExtensions::DespawnList(spawned);
  if (spawnArea == nullptr || !rowTemplate) return;
  const std::size_t rows = std::max(entries.size(), kMinimumRows);
  spawned.reserve(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    auto* row = PoolExtensions::SpawnHere<LeaderboardLineItemPrefab>(rowTemplate, spawnArea);
    if (row == nullptr) continue;
    row->Setup(i < entries.size() ? &entries[i] : nullptr);
    spawned.push_back(row);
  }
}

}  // namespace Assets::Scripts::UI::LeaderBoards
