#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/enums/ResearchType.h"
#include "core/models/ResearchLineItemProgressPrefab.h"

namespace Platform {
class Label;
}

namespace Progression {

// Routes a research line to its calculator: its name and texts for the research
// screens, whether its price is covered (credits, or banked electricity for four
// lines), starting it in a slot and finishing it.
//
// EMPTY and values outside ResearchType are neutral: no name, never affordable,
// never started, labels left as they are; finishing one changes no level.
class ResearchDataController {
 public:
  using Slot = std::shared_ptr<Core::ResearchLineItemProgressPrefab>;

  // Research seconds that one gem takes off a running research.
  static constexpr std::int32_t ResearchSecondsRemovedPerGem = 600;
  // The gem price of one more slot is owned × owned × this.
  static constexpr std::int32_t ResearchCostPerNewResearch = 50;
  // The most research slots a player can own.
  static constexpr std::int32_t MaxUpgrades = 8;

  ResearchDataController() = delete;

  // The line's name (rich text; six names hold a currency glyph).
  static std::string_view GetResearchName(Core::ResearchType type);
  // A running research: its name, and its factor now and after the level ("x1 > x1.01").
  // Null labels are skipped.
  static void SetupActiveResearch(Core::ResearchType type, Platform::Label* name,
                                  Platform::Label* effect);
  // A research offered for a free slot: name, factor now and after, the price of the
  // next level in its currency, and the research time of the next level.
  static void SetupSelectResearchLineItem(Core::ResearchType type, Platform::Label* name,
                                          Platform::Label* effect, Platform::Label* cost,
                                          Platform::Label* time);
  // The price of the next level is covered. The line's cap is not tested.
  static bool CanBuyNextLevel(Core::ResearchType type);
  // Pays for the next level and starts it in `slot` (see ResearchLine::StartResearch):
  // false, changing nothing, at the cap, when the wallet is short or the slot is taken.
  static bool BuyNextLevel(Core::ResearchType type, const Slot& slot);
  // Adds the finished level and shows the toast "Research NAME Complete!" (an empty
  // name for a neutral type, whose level does not change).
  static void FinishResearch(Core::ResearchType type);
};

}  // namespace Progression
