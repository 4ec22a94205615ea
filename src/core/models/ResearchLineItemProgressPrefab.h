/*
 * Stores the state of one research slot: what is being researched, its remaining and total time,
 * and a notification id. ResearchModel keeps these records in a list through shared pointers.
 */
#pragma once

#include <cstdint>

#include "core/enums/ResearchType.h"

namespace Core {

// One research slot (a plain record despite its name).
struct ResearchLineItemProgressPrefab {
  static constexpr const char* kTypeName = "Assets.Scripts.Models.ResearchLineItemProgressPrefab";

  float TimeRemaining = 0;
  float TotalResearchTime = 0;
  // The member has the same name as its enum, hence the Core:: prefix on the type. EMPTY is the
  // value of a slot without research.
  Core::ResearchType ResearchType = Core::ResearchType::EMPTY;
  std::int32_t NotificationId = 0;

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("TimeRemaining", self.TimeRemaining);
    visit("TotalResearchTime", self.TotalResearchTime);
    visit("ResearchType", self.ResearchType);
    visit("NotificationId", self.NotificationId);
  }
};

}  // namespace Core
