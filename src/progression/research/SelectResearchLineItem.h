#pragma once

#include <memory>

#include "core/enums/ResearchType.h"
#include "core/models/ResearchLineItemProgressPrefab.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class Button;
class GameObject;
class Label;
}  // namespace Platform

namespace Progression {

// One research line in the choice pop-up: its name, next-level effect, price and time,
// and the button that starts it in the slot the pop-up was opened for. A line that
// already runs in some slot is covered by its in-progress overlay.
class SelectResearchLineItem : public Platform::Behaviour {
 public:
  using Slot = std::shared_ptr<Core::ResearchLineItemProgressPrefab>;

  Core::ResearchType researchType = Core::ResearchType::EMPTY;
  Platform::Button* selectResearch = nullptr;
  Platform::Label* researchName = nullptr;
  Platform::Label* effect = nullptr;
  Platform::Label* time = nullptr;
  Platform::Label* cost = nullptr;
  Platform::GameObject* inProgressBlocker = nullptr;
  // The slot a start fills (the pop-up's, from ActiveResearchClicked).
  Slot researchLineItemProgress;

  void Setup(Slot slot);
  // Shows the overlay and unwires the start while the line runs in some slot; else
  // wires it, enabled exactly when the price is covered (the cap is not looked at).
  bool CheckInProgress();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartResearch();

  Platform::Subscription onClicked_;
  Platform::Subscription startClick_;
};

}  // namespace Progression
