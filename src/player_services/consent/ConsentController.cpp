#include "player_services/consent/ConsentController.h"

#include "core/models/ConsentModel.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/services/AnalyticsCollection.h"
#include "platform/storage/PlayerPrefs.h"
#include "player_services/consent/ConsentPrefab.h"
#include "player_services/consent/DetermineGDPR.h"

namespace PlayerServices {
namespace {

using Core::SaveGameController;

std::shared_ptr<Core::ConsentModel> SavedConsent() {
  return SaveGameController::savedGame ? SaveGameController::savedGame->Consent : nullptr;
}

}  // namespace

Platform::Pending<bool> ConsentController::ConsentRequired() {
  return DetermineGDPR::ConsentRequired();
}

void ConsentController::Awake() {
  Instance = this;
  consentNotRequired = std::make_shared<ConsentModel>();
  consentNotRequired->AdmobConsent = true;
  consentNotRequired->FireBaseConsent = true;
  consentNotRequired->ConsentFinished = false;
  // The engine collects no usage statistics of its own, so there is nothing of it to
  // switch off here.
}

void ConsentController::Start() {
  consentModel = SavedConsent();
  if (!consentModel) consentModel = std::make_shared<ConsentModel>();
  // The answer may come after this scene is gone.
  Platform::ObjectRef<ConsentController> self(this);
  ConsentRequired().Then([self](const Platform::Pending<bool>& answer) {
    if (ConsentController* controller = self.get()) {
      // The region check never fails; a failure would still count as required.
      controller->Decide(!answer.succeeded() || answer.value());
    }
  });
}

void ConsentController::Decide(bool required) {
  // The live record may have been replaced (cloud load) while the check ran.
  if (std::shared_ptr<ConsentModel> saved = SavedConsent()) consentModel = saved;
  if (consentModel->ConsentFinished) {
    // A finished choice is the player's own: kept and applied wherever the game runs.
    ApplyConsent(consentModel);
    return;
  }
  if (!required) {
    consentModel = consentNotRequired;
    ApplyConsent(consentModel);
    return;
  }
  ShowConsent();
}

ConsentPrefab* ConsentController::ShowConsent() {
  if (ConsentPrefab* open = openPanel_.get(); open != nullptr && open->gameObject()->activeSelf()) {
    return open;
  }
  if (consentCavnas == nullptr) return nullptr;
  if (std::shared_ptr<ConsentModel> saved = SavedConsent()) consentModel = saved;
  if (!consentModel) consentModel = std::make_shared<ConsentModel>();
  Platform::GameObject* spawned = Platform::ObjectPool::Spawn(
      consentPanelPrefab ? consentPanelPrefab : ConsentPrefab::Template(), consentCavnas);
  auto* panel = spawned != nullptr ? spawned->GetComponent<ConsentPrefab>() : nullptr;
  if (panel == nullptr) {
    if (spawned != nullptr) Platform::ObjectPool::Despawn(spawned);
    return nullptr;
  }
  panel->Setup(consentModel);
  openPanel_ = panel;
  return panel;
}

void ConsentController::ApplyConsent(const std::shared_ptr<ConsentModel>& model) {
  if (!model) return;
  SetConsentPreferences(model->AdmobConsent, model->FireBaseConsent);
  Platform::AnalyticsCollection::SetEnabled(model->FireBaseConsent);
  if (SaveGameController::savedGame) SaveGameController::savedGame->Consent = model;
}

void ConsentController::SetConsentPreferences(bool adConsent, bool analyticsConsent) {
  Platform::PlayerPrefs::SetInt(kAdMobConsentKey, adConsent ? 1 : 0);
  Platform::PlayerPrefs::SetInt(kFirebaseConsentKey, analyticsConsent ? 1 : 0);
  Platform::PlayerPrefs::SetInt(kConsentSetKey, 1);
  Platform::PlayerPrefs::Save();
}

bool ConsentController::GetAdmobConsent() {
  return Platform::PlayerPrefs::GetInt(kAdMobConsentKey, 0) > 0;
}

bool ConsentController::GetConsentSet() {
  return Platform::PlayerPrefs::GetInt(kConsentSetKey, 0) > 0;
}

void ConsentController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace PlayerServices
