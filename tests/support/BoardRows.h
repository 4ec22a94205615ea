#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/ui/LeaderboardLineItemPrefab.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/UI.h"

namespace TestSupport {

// The rows a board shows under a list's content, in order: the active children that
// are board rows.
struct ShownRow {
  std::string rank, name, score;  // the labels' texts, tags included
  std::string plainName;          // what the name label shows
  Platform::Color rankColor, nameColor, scoreColor;
  bool blank() const { return rank.empty() && name.empty() && score.empty(); }
};

inline std::vector<ShownRow> BoardRowsAt(std::string_view contentPath) {
  using Backend::LeaderboardLineItemPrefab;
  std::vector<ShownRow> rows;
  Platform::GameObject* content = Platform::UI::Find(contentPath);
  if (content == nullptr) return rows;
  for (std::size_t i = 0; i < content->childCount(); ++i) {
    Platform::GameObject* child = content->child(i);
    if (!child->activeSelf()) continue;
    auto* row = child->GetComponent<LeaderboardLineItemPrefab>();
    if (row == nullptr) continue;
    rows.push_back({row->Rank->text(), row->Name->text(), row->Score->text(),
                    row->Name->PlainText(), row->Rank->color, row->Name->color, row->Score->color});
  }
  return rows;
}

inline std::size_t FilledRows(const std::vector<ShownRow>& rows) {
  std::size_t filled = 0;
  for (const auto& row : rows) filled += row.blank() ? 0 : 1;
  return filled;
}

}  // namespace TestSupport
