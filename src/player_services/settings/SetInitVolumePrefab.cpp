/*
 * Lets the player set the sound and music volumes before the first round, and marks the save as no
 * longer new when the panel closes. Slider moves go straight to the shell, which applies them.
 * Closing sends both slider values once more, so that untouched sliders count as a choice too. The
 * sliders are filled silently when the panel is shown, so merely showing it changes no volume.
 */
#include "player_services/settings/SetInitVolumePrefab.h"

#include "core/save/SaveGameController.h"
#include "core/shell/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Label.h"
#include "player_services/settings/SettingsLayout.h"
#include "player_services/settings/SettingsTextController.h"

namespace PlayerServices {
namespace {

using Core::GameController;
using Core::SaveGameController;
using Platform::GameObject;
namespace Palette = Platform::Palette;

// The mixer's own level before any volume is applied.
constexpr float kStartVolume = 1.0f;

void BuildSetInitVolume(GameObject& root) {
  GameObject* panel = Window(root, "Welcome!", 820);
  auto* prefab = root.AddComponent<SetInitVolumePrefab>();
  Platform::Label* message = Line(panel, "Message", 140, 80, 40, Palette::TextDim);
  message->SetText("Set the volume to your liking.");
  prefab->soundSlider = VolumeRow(panel, "Sound", "Sound", 250);
  prefab->musicSlider = VolumeRow(panel, "Music", "Music", 370);
  prefab->version = Line(panel, "Version", 500, 60, 34);
  prefab->closeButton = Action(panel, "Close", "Play", Palette::Green, 260, 610, 400, 140, 56);
}

}  // namespace

const Platform::Prefab& SetInitVolumePrefab::Template() {
  static const Platform::Prefab prefab("SetInitVolume", &BuildSetInitVolume);
  return prefab;
}

void SetInitVolumePrefab::OnEnable() {
  if (soundSlider != nullptr) {
    soundChange_ = soundSlider->onValueChanged.Subscribe([this](float v) { ChangeSoundVolume(v); });
  }
  if (musicSlider != nullptr) {
    musicChange_ = musicSlider->onValueChanged.Subscribe([this](float v) { ChangeMusicVolume(v); });
  }
  // Both sliders start at 1 and take the saved values only if at least one of those is not 0.
  // Saved 0 and 0.4 show as 0 and 0.4, so a single muted channel is kept, while 0 and 0 show as 1
  // and 1.
  float sound = kStartVolume;
  float music = kStartVolume;
  if (const auto& save = SaveGameController::savedGame) {
    // A volume chosen earlier in this run (the panel shows again after a reload).
    if (save->SoundVolume != 0.0f || save->MusicVolume != 0.0f) {
      sound = save->SoundVolume;
      music = save->MusicVolume;
    }
  }
  // The change handlers are already subscribed here, so a notifying setter would send these
  // starting values to the shell as if the player had moved the sliders.
  if (soundSlider != nullptr) soundSlider->SetValueWithoutNotify(sound);
  if (musicSlider != nullptr) musicSlider->SetValueWithoutNotify(music);
  if (version != nullptr) version->SetText(SettingsTextController::GetVersion());
  if (closeButton != nullptr) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
}

void SetInitVolumePrefab::OnDisable() {
  soundChange_.Reset();
  musicChange_.Reset();
  if (version != nullptr) version->SetText("");
  closeClick_.Reset();
}

void SetInitVolumePrefab::ChangeSoundVolume(float volume) {
  // Without a shell instance the change is dropped.
  if (auto* shell = GameController::Instance) shell->ChangeSoundVolume(volume);
}

void SetInitVolumePrefab::ChangeMusicVolume(float volume) {
  if (auto* shell = GameController::Instance) shell->ChangeMusicVolume(volume);
}

void SetInitVolumePrefab::Close() {
  // Read before the despawn, while the panel is still in use. If neither slider was moved on a new
  // save, this sends 1 for both, the level the player has been hearing.
  if (soundSlider != nullptr) ChangeSoundVolume(soundSlider->value());
  if (musicSlider != nullptr) ChangeMusicVolume(musicSlider->value());
  // The volumes are chosen: every later main scene of this run applies them from the
  // save instead of asking again.
  SaveGameController::IsNewSave = false;
  Platform::ObjectPool::Despawn(gameObject());
}

}  // namespace PlayerServices
