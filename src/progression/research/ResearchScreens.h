#pragma once

#include <string_view>

#include "core/enums/ResearchType.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class GameObject;
}

namespace Progression {

class ActiveResearchPrefab;

// The enumerators' names ("RunSpeed", "TimeSpeed"): the names of the research choices.
// Empty for EMPTY and outside the enumeration.
std::string_view ResearchTypeName(Core::ResearchType type);

// A slot row (1000 × 250 units):
//   Free/Select/{Title, Hint}                      the free look, a button
//   Running/{Name, Effect, TimeLeft, Progress, Rush/{Caption, Cost}}
const Platform::Prefab& SlotRowTemplate();
// The buy-slot row "BuySlot": {Caption, Buy/Cost}.
const Platform::Prefab& BuySlotRowTemplate();
// The choice pop-up "SelectResearch": Blocker (the dimmed area, a button), then
//   Panel/{Title, Close, List/Content/<line>} with one choice per research line, in
//   ResearchType order, each <line> named by ResearchTypeName:
//   {Name, Effect, Time, Start/Cost, InProgress/Text}
const Platform::Prefab& SelectResearchTemplate();

// The research page on `page` (a page of the main menu): the scrolling list
// "ResearchList" whose content holds the rows.
ActiveResearchPrefab* BuildResearchPage(Platform::GameObject* page);

}  // namespace Progression
