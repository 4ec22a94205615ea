/*
 * Keeps one footer tab's look in step with the tab last chosen. A press only fires the shared
 * event with this tab's type; the look changes when that event comes back through Clicked, which
 * is how the other tabs learn to unselect.
 */
#include "round/ui/InRoundFooterButton.h"

#include "core/events/EventsController.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Round {
namespace {

using Core::EventsController;
using Core::InRoundFooterButtonEnum;

}  // namespace

void InRoundFooterButton::OnEnable() {
  tabEvent_ = EventsController::InRoundFooterButtonClicked.Subscribe(
      [this](InRoundFooterButtonEnum clicked) { Clicked(clicked); });
  if (button) {
    press_ = button->onClick.Subscribe(
        [this] { EventsController::FireFooterButtonClicked(buttonType); });
  }
  // No event is fired here, so this sets only the look of this tab.
  if (buttonType == InRoundFooterButtonEnum::Personnel) Select();
}

void InRoundFooterButton::OnDisable() {
  tabEvent_.Reset();
  press_.Reset();
  // Drops the selected look on hiding, so a tab chosen earlier doesn't return highlighted beside
  // the personnel tab.
  UnSelect();
}

void InRoundFooterButton::Clicked(InRoundFooterButtonEnum clicked) {
  if (clicked == buttonType) {
    Select();
  } else {
    UnSelect();
  }
}

void InRoundFooterButton::Select() {
  if (buttonImage) buttonImage->SetSprite(buttonSelected);
  if (buttonJobText) buttonJobText->SetSprite(buttonTextSelected);
  // On unscaled time, so the tabs answer at once while the round runs slowed.
  Platform::Tweens::ScaleTo(gameObject(), {kSelectedScale, kSelectedScale}, kScaleDuration,
                            Platform::Ease::Smooth, true);
}

// Mirrors Select, with the same duration and unscaled time, and returns to the normal scale of 1.
void InRoundFooterButton::UnSelect() {
  if (buttonImage) buttonImage->SetSprite(buttonUnSelected);
  if (buttonJobText) buttonJobText->SetSprite(buttonTextUnSelected);
  Platform::Tweens::ScaleTo(gameObject(), {1.0f, 1.0f}, kScaleDuration, Platform::Ease::Smooth,
                            true);
}

}  // namespace Round
