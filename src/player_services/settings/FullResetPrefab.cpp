#include "player_services/settings/FullResetPrefab.h"

#include "core/save/SaveGameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Label.h"
#include "player_services/settings/SettingsLayout.h"

namespace PlayerServices {
namespace {

using Core::SaveGameController;
using Platform::GameObject;
namespace Palette = Platform::Palette;

void BuildFullReset(GameObject& root) {
  GameObject* panel = Window(root, "Full reset", 900);
  auto* prefab = root.AddComponent<FullResetPrefab>();
  Platform::Label* message = Line(panel, "Message", 150, 200, 42, Palette::Text);
  message->SetText(
      "Start again from nothing? All progress on this device is replaced; a backup is kept "
      "online first.");
  prefab->result = Line(panel, "Result", 370, 130, 36, Palette::Amber);
  prefab->cancel = Action(panel, "Cancel", "Cancel", Palette::Slate, kInnerLeft, 530, 390, 130, 50);
  prefab->reset =
      Action(panel, "Reset", "Reset", Palette::Red, kInnerLeft + 410, 530, 390, 130, 50);
  prefab->close = Action(panel, "Close", "Close", Palette::Slate, 260, 720, 400, 130, 54);
}

}  // namespace

const Platform::Prefab& FullResetPrefab::Template() {
  static const Platform::Prefab prefab("FullReset", &BuildFullReset);
  return prefab;
}

void FullResetPrefab::OnEnable() {
  waiting_ = false;
  if (result != nullptr) result->SetText("");
  if (reset != nullptr) {
    reset->SetInteractable(true);
    resetClick_ = reset->onClick.Subscribe([this] { ResetGame(); });
  }
  if (cancel != nullptr) cancelClick_ = cancel->onClick.Subscribe([this] { Close(); });
  if (close != nullptr) closeClick_ = close->onClick.Subscribe([this] { Close(); });
}

void FullResetPrefab::OnDisable() {
  waiting_ = false;
  resetClick_.Reset();
  cancelClick_.Reset();
  closeClick_.Reset();
}

void FullResetPrefab::ResetGame() {
  // One reset at a time: a second tap while the backup is under way does nothing.
  if (waiting_ || SaveGameController::IsFullResetPending()) return;
  SaveGameController::FullReset();
  // A reset that was done at once reloaded the game and hid this panel.
  if (!isActiveAndEnabled()) return;
  if (!SaveGameController::IsFullResetPending()) {
    ShowFailure();  // refused at once: not signed in
    return;
  }
  waiting_ = true;
  if (reset != nullptr) reset->SetInteractable(false);
  if (result != nullptr) result->SetText(kBackingUp);
}

void FullResetPrefab::ShowFailure() {
  waiting_ = false;
  if (reset != nullptr) reset->SetInteractable(true);
  if (result != nullptr) result->SetText(kFailed);
}

void FullResetPrefab::Update() {
  // A backup that was made reloads the game, which hides this panel first; still
  // shown with the reset over means the backup failed.
  if (!waiting_ || SaveGameController::IsFullResetPending()) return;
  ShowFailure();
}

void FullResetPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

}  // namespace PlayerServices
