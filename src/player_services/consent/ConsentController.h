#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Pending.h"
#include "platform/engine/Prefab.h"
#include "player_services/PlayerServicesState.h"

namespace Platform {
class GameObject;
}

namespace Core {
struct ConsentModel;
}

namespace PlayerServices {

class ConsentPrefab;

// The consent flow of the main scene. At each start of the scene it asks whether
// consent is required here (DetermineGDPR) and then:
//   not required, no finished choice    -> everything allowed (the all-on model, not
//                                           marked finished, is applied and saved)
//   not required, a finished choice     -> the player's choice is kept and applied
//   required, no choice or unfinished   -> the consent panel, from the saved states
//   required, a finished choice         -> the player's choice is applied again
// Applying writes the three preferences, sets the analytics collection switch and
// puts the model into the live save. Ad requests read "adMobConsent".
class ConsentController : public Platform::Behaviour {
 public:
  using ConsentModel = Core::ConsentModel;

  static constexpr const char* kAdMobConsentKey = "adMobConsent";
  static constexpr const char* kFirebaseConsentKey = "firebaseCosent";
  static constexpr const char* kConsentSetKey = "consentSet";

  static inline ConsentController*& Instance = playerServicesState.controllers.consent;

  // Settings, wired by the scene builder: the panel's template (the default one when
  // empty) and the panel's parent.
  Platform::Prefab consentPanelPrefab;
  Platform::GameObject* consentCavnas = nullptr;

  std::shared_ptr<ConsentModel> consentModel;
  std::shared_ptr<ConsentModel> consentNotRequired;

  // Whether consent is required here (a fresh region check each call).
  static Platform::Pending<bool> ConsentRequired();
  // Shows the panel (one at a time) for the live save's choice; returns it, or null
  // without a parent.
  ConsentPrefab* ShowConsent();
  // Writes the preferences, switches analytics collection and makes the model the
  // live save's consent.
  static void ApplyConsent(const std::shared_ptr<ConsentModel>& model);
  // Writes "adMobConsent", "firebaseCosent" (1 or 0) and "consentSet" = 1, then saves
  // the preference store.
  static void SetConsentPreferences(bool adConsent, bool analyticsConsent);
  static bool GetAdmobConsent();
  static bool GetConsentSet();

  // The panel on show, if any.
  ConsentPrefab* OpenPanel() const { return openPanel_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void ResetStatics() { Instance = nullptr; }

 private:
  void Decide(bool required);

  Platform::ObjectRef<ConsentPrefab> openPanel_;
};

}  // namespace PlayerServices
