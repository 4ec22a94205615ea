#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/PointerHandler.h"

namespace Platform {
class Button;
class Label;
class Toggle;
}  // namespace Platform

namespace Core {
struct ConsentModel;
}

namespace PlayerServices {

// The consent panel: a description, a switch for personalised ads with its text
// (which links to the ad provider's policies), a switch for analytics, a footer, and
// Accept; Close only once the player has finished the panel before. Both buttons
// finish it with the switches as they stand. The panel edits its model in place.
//
// Template() builds "ConsentPanel": a dim over the screen and
//   ConsentPanel/Panel/{Title, Description, AdToggle, AdToggleText, AnalyticsToggle,
//                       AnalyticsToggleText, Footer, Accept, Close}
class ConsentPrefab : public Platform::Behaviour {
 public:
  using ConsentModel = Core::ConsentModel;

  Platform::Label* description = nullptr;
  Platform::Label* footer = nullptr;
  Platform::Label* admobToggleText = nullptr;
  Platform::Label* firebaseToggleText = nullptr;
  Platform::Toggle* admobToggle = nullptr;
  Platform::Toggle* firebaseToggle = nullptr;
  Platform::Button* acceptButton = nullptr;
  Platform::Button* closeButton = nullptr;
  std::shared_ptr<ConsentModel> consentModel;

  static const Platform::Prefab& Template();

  void Setup(std::shared_ptr<ConsentModel> model);
  void ToggleAdmob(bool state);
  void ToggleFireBase(bool state);
  // Marks the model finished with the texts shown, makes it the live save's consent,
  // applies it and closes the panel.
  void FinishConsent();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription onAdToggle_;
  Platform::Subscription onAnalyticsToggle_;
  Platform::Subscription onAccept_;
  Platform::Subscription onClose_;
};

// Opens the link under a tap on its rich-text label (web links only).
class RichTextLinkOpener : public Platform::Behaviour, public Platform::PointerHandler {
 public:
  unsigned HandledPointerEvents() const override { return kClick; }
  void OnPointerClick(const Platform::PointerEventData& data) override;
};

}  // namespace PlayerServices
