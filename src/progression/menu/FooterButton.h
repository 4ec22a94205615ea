#pragma once

#include "core/enums/FooterButtonEnum.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace Platform {
class Button;
class Image;
class Label;
}  // namespace Platform

namespace Progression {

// One tab of the main menu's footer. A tap raises FooterButtonClicked with the tab;
// every tab then takes the selected look if the tab is its own, else the unselected
// one. The selected tab also grows to 1.1 and the others shrink back to 1 (0.05 s,
// smooth).
class FooterButton : public Platform::Behaviour {
 public:
  // The look of one image: its sprite and tint.
  struct ImageLook {
    Platform::Sprite sprite;
    Platform::Color color = Platform::Colors::White;
  };

  static constexpr float kSelectedScale = 1.1f;
  static constexpr float kScaleDuration = 0.05f;

  // Screen content, wired by the builder.
  Core::FooterButtonEnum buttonType = Core::FooterButtonEnum::Landing;
  Platform::Button* button = nullptr;
  Platform::Image* buttonImage = nullptr;  // background
  ImageLook buttonSelected;
  ImageLook buttonUnSelected;
  Platform::Image* buttonJobImage = nullptr;  // icon
  Platform::Label* buttonJobText = nullptr;   // caption
  ImageLook buttonImageSelected;
  Platform::Color buttonTextSelected = Platform::Colors::White;
  ImageLook buttonImageUnSelected;
  Platform::Color buttonTextUnSelected = Platform::Colors::White;

  void OnClick();
  bool IsSelected() const { return selected_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFooterButtonClicked(Core::FooterButtonEnum tab);
  void SetSelected(bool selected);

  bool selected_ = false;
  Platform::Subscription onTab_;
  Platform::Subscription onClick_;
};

}  // namespace Progression
