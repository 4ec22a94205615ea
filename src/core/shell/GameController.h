#pragma once

#include <cstdint>

#include "core/CoreState.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"

namespace Platform {
class AudioMixer;
class GameObject;
}  // namespace Platform

namespace PlayerServices {
class WatchGemReward;
}

namespace Core {

struct SaveFileModel;

// The shell of the main scene, one per run of the scene, reached through Instance.
// It holds the root of every pop-up panel and toast (safeArea), saves every
// saveCooldown seconds of play at time scale 1 and when the app is left, counts the
// play time, applies the saved volumes to the mixer, starts the music and asks for
// the store review.
//
// Leaving the app keeps a saved-for-exit mark so that one leaving saves once:
//   focus lost, mark clear     -> save, mark set
//   focus lost, mark set       -> mark clear
//   focus gained               -> mark clear
//   paused, mark clear         -> time scale 0, save, mark set
//   paused, mark set; resumed  -> time scale 1, mark clear
//   quit, mark clear           -> save, mark set (set: nothing)
class GameController : public Platform::Behaviour {
 public:
  static constexpr float kDefaultSaveCooldown = 60.0f;
  static constexpr float kSilentDecibels = -80.0f;

  static inline GameController*& Instance = coreState.shell.game;
  // True from the shell's start step until the shell is destroyed.
  static inline bool& loaded = coreState.shell.loaded;

  // Settings, wired by the scene builder before the shell wakes.
  Platform::GameObject* safeArea = nullptr;
  float saveCooldown = kDefaultSaveCooldown;
  Platform::AudioMixer* soundAudioMixer = nullptr;
  PlayerServices::WatchGemReward* watchInRoundGemReward = nullptr;
  PlayerServices::WatchGemReward* watchmainMenuGemReward = nullptr;
  Platform::Prefab setInitVolumePrefab;
  Platform::GameObject* setInitVolumeSpawnArea = nullptr;
  Platform::AudioSource gameMusic;

  // The autosave period from the setting "saveCooldown" (seconds), else 60.
  static float SaveCooldownSetting();

  // Set the mixer parameter "SoundVolume" / "MusicVolume" to 20·log10(volume) dB
  // (-80 dB for 0) and keep the volume in the save. The volume is taken as 0 to 1:
  // a value outside is clamped and a NaN counts as 0.
  void ChangeSoundVolume(float volume);
  void ChangeMusicVolume(float volume);
  // The decibel value of a volume (0 to 1) as the mixer gets it.
  static float VolumeToDecibels(float volume);

  Platform::GameObject* GetSafeArea() const { return safeArea; }
  PlayerServices::WatchGemReward* GetInRoundGemReward() const { return watchInRoundGemReward; }
  PlayerServices::WatchGemReward* GetMainMenuGemReward() const { return watchmainMenuGemReward; }
  void SetHasSavedForExit(bool state) { hasSavedForExit = state; }
  bool HasSavedForExit() const { return hasSavedForExit; }
  float CurrentSaveCooldown() const { return currentSaveCooldown; }

  // Runs the game at time scale 20 until `amount` seconds of game time have passed,
  // then sets the time scale back to 1.
  void StartFastForward(float amount);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

  // Clears Instance and loaded (tests).
  static void ResetStatics();

 private:
  void ApplyVolume(const char* parameter, float volume);
  void CountPlayTime(float frameTime);
  Platform::Routine PlayMusic();
  Platform::Routine FastForward(float amount);

  float currentSaveCooldown = 0;
  bool hasSavedForExit = false;
  Platform::WaitForSeconds waitforOneSecond{0.1f};
  Platform::WaitForEndOfFrame waitForEndOfFrame;

  // Saves and sets the saved-for-exit mark.
  void SaveForExit();
  // The frame of the last save for leaving, and whether game time passed after it.
  std::int64_t exitSaveFrame_ = 0;
  bool playedSinceExitSave_ = false;

  // Play time is added up in double and written to the save's float field, so that
  // long totals keep counting. The sum follows the field whenever something else
  // changed it or the live record was replaced.
  double playTime_ = 0;
  float playTimeWritten_ = 0;
  const Core::SaveFileModel* playTimeRecord_ = nullptr;
};

}  // namespace Core
