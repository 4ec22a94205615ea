/*
 * Runs one footer tab, from the tap to its look. A tap does not select the tab directly: OnClick
 * fires the shared event, and each enabled tab compares the tapped one with its own buttonType and
 * passes the result to SetSelected. That way the old tab is deselected by the same event that
 * selects the new one.
 */
#include "progression/menu/FooterButton.h"

#include "core/events/EventsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Progression {

using Core::EventsController;

namespace {

void Show(Platform::Image* image, const FooterButton::ImageLook& look) {
  if (image == nullptr) return;
  image->sprite = look.sprite;
  image->color = look.color;
}

}  // namespace

void FooterButton::OnClick() { EventsController::FireFooterButtonClicked(buttonType); }

void FooterButton::OnEnable() {
  onTab_ = EventsController::FooterButtonClicked.Subscribe(
      [this](Core::FooterButtonEnum tab) { OnFooterButtonClicked(tab); });
  if (button != nullptr) onClick_ = button->onClick.Subscribe([this] { OnClick(); });
  // Selects the look directly instead of firing the event, so no page is opened from here.
  if (buttonType == Core::FooterButtonEnum::Landing) SetSelected(true);
}

void FooterButton::OnDisable() {
  onClick_.Reset();
  onTab_.Reset();
  // Clears the selection, so that a tab chosen earlier does not come back selected beside Landing
  // when the footer is enabled again.
  SetSelected(false);
}

void FooterButton::OnFooterButtonClicked(Core::FooterButtonEnum tab) {
  SetSelected(tab == buttonType);
}

void FooterButton::SetSelected(bool selected) {
  selected_ = selected;
  Show(buttonImage, selected ? buttonSelected : buttonUnSelected);
  // The buttonImage... looks belong to the icon, not to buttonImage; the background uses
  // buttonSelected and buttonUnSelected.
  Show(buttonJobImage, selected ? buttonImageSelected : buttonImageUnSelected);
  if (buttonJobText != nullptr) {
    buttonJobText->color = selected ? buttonTextSelected : buttonTextUnSelected;
  }
  const float scale = selected ? kSelectedScale : 1.0f;
  // Unscaled, so that the tabs still answer while the game stands at time scale 0.
  Platform::Tweens::ScaleTo(gameObject(), {scale, scale}, kScaleDuration, Platform::Ease::Smooth,
                            true);
}

}  // namespace Progression
