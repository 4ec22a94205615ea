/*
 * Fills one research line, remembers the slot it would start in and starts the research on a tap.
 * OnEnable writes the texts, then listens for ActiveResearchClicked, so the slot arrives only if
 * that event fires while the line is enabled. CheckInProgress decides whether the start button is
 * wired, and StartResearch hands the type and the stored slot to ResearchDataController.
 */
#include "progression/research/SelectResearchLineItem.h"

#include <utility>

#include "core/events/EventsController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/research/ResearchController.h"
#include "progression/research/ResearchDataController.h"

namespace Progression {

using Core::EventsController;

void SelectResearchLineItem::OnEnable() {
  ResearchDataController::SetupSelectResearchLineItem(researchType, researchName, effect, cost,
                                                      time);
  onClicked_ =
      EventsController::ActiveResearchClicked.Subscribe([this](Slot slot) { Setup(slot); });
  CheckInProgress();
}

void SelectResearchLineItem::OnDisable() {
  onClicked_.Reset();
  // The slot is dropped too, so a line shown again does not keep the slot of an earlier opening.
  researchLineItemProgress.reset();
  startClick_.Reset();
  for (Platform::Label* label : {researchName, effect, time, cost}) {
    if (label) label->SetText("");
  }
}

void SelectResearchLineItem::Setup(Slot slot) { researchLineItemProgress = std::move(slot); }

bool SelectResearchLineItem::CheckInProgress() {
  // Without a ResearchController instance the line counts as not running and is wired like a free
  // one.
  const bool running = ResearchController::Instance &&
                       ResearchController::Instance->IsResearchInProgress(researchType);
  if (inProgressBlocker) inProgressBlocker->SetActive(running);
  if (running) {
    startClick_.Reset();
    return true;
  }
  if (selectResearch) {
    startClick_ = selectResearch->onClick.Subscribe([this] { StartResearch(); });
    selectResearch->SetInteractable(ResearchDataController::CanBuyNextLevel(researchType));
  }
  return false;
}

void SelectResearchLineItem::StartResearch() {
  // On success ResearchStarted rebuilds the page and closes the pop-up, this choice
  // with it, before the check below runs.
  if (ResearchDataController::BuyNextLevel(researchType, researchLineItemProgress)) {
    CheckInProgress();
  }
}

}  // namespace Progression
