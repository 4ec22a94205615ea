#pragma once

#include <memory>
#include <vector>

#include "core/models/ResearchLineItemProgressPrefab.h"
#include "core/models/ResearchUpgradesModel.h"

namespace Core {

// Research levels and the research slots, in slot order. A new record has one
// empty slot; slots are only ever added.
struct ResearchModel {
  static constexpr const char* kTypeName = "Assets.Scripts.Models.ResearchModel";

  std::shared_ptr<ResearchUpgradesModel> ResearchUpgrades =
      std::make_shared<ResearchUpgradesModel>();
  std::vector<std::shared_ptr<ResearchLineItemProgressPrefab>> ResearchLineItemProgress{
      std::make_shared<ResearchLineItemProgressPrefab>()};

  int UnlockedResearchLineItems() const {
    return static_cast<int>(ResearchLineItemProgress.size());
  }

  // After reading stored text: a text with no slots gets the one free slot back,
  // as the rest of the game relies on there being at least one.
  void OnDeserialized() {
    if (ResearchLineItemProgress.empty()) {
      ResearchLineItemProgress.push_back(std::make_shared<ResearchLineItemProgressPrefab>());
    }
  }

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("ResearchUpgrades", self.ResearchUpgrades);
    visit("ResearchLineItemProgress", self.ResearchLineItemProgress);
  }
};

}  // namespace Core
