#include "core/shell/GameController.h"

#include <cmath>
#include <string>

#include "core/save/SaveGameController.h"
#include "core/shell/ShellContent.h"
#include "platform/Settings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"

namespace Core {
namespace {

constexpr float kFastForwardTimeScale = 20.0f;

// Volumes come from the sliders (0 to 1) or from the save file, which may hold
// anything: outside 0 to 1 they are clamped, and a NaN is silence.
float ValidVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;
  return volume < 1.0f ? volume : 1.0f;
}

}  // namespace

float GameController::SaveCooldownSetting() {
  // The settings file is checked when it is read: the value is a sane number of seconds.
  return static_cast<float>(Platform::Settings::GetDouble("saveCooldown", kDefaultSaveCooldown));
}

float GameController::VolumeToDecibels(float volume) {
  const float decibels = 20.0f * std::log10(ValidVolume(volume));
  return std::isinf(decibels) ? kSilentDecibels : decibels;
}

void GameController::ApplyVolume(const char* parameter, float volume) {
  Platform::AudioMixer& mixer = soundAudioMixer ? *soundAudioMixer : Platform::AudioMixer::Main();
  mixer.SetFloat(parameter, VolumeToDecibels(volume));
}

void GameController::ChangeSoundVolume(float volume) {
  volume = ValidVolume(volume);
  ApplyVolume("SoundVolume", volume);
  if (SaveGameController::savedGame) SaveGameController::SetSoundVolume(volume);
}

void GameController::ChangeMusicVolume(float volume) {
  volume = ValidVolume(volume);
  ApplyVolume("MusicVolume", volume);
  if (SaveGameController::savedGame) SaveGameController::SetMusicVolume(volume);
}

void GameController::Awake() {
  Instance = this;
  currentSaveCooldown = saveCooldown;
  if (SaveGameController::IsNewSave) {
    // The mixer keeps its own levels until the player moves a slider of the panel.
    if (setInitVolumePrefab)
      Platform::ObjectPool::Spawn(setInitVolumePrefab, setInitVolumeSpawnArea);
    return;
  }
  if (!SaveGameController::savedGame) return;
  ChangeSoundVolume(SaveGameController::GetSoundVolume());
  ChangeMusicVolume(SaveGameController::GetMusicVolume());
}

void GameController::Start() {
  loaded = true;
  StartCoroutine(PlayMusic());
  ShellContent::ReviewPrompt()->ShowPrestigeReview();
}

Platform::Routine GameController::PlayMusic() {
  co_await waitforOneSecond;
  gameMusic.Play();
}

void GameController::Update() {
  // The desktop keeps playing while the window is unfocused: game time that passes
  // after the save made for leaving is not covered by it. The frame that delivered
  // the leaving (during or just after the save's frame) does not count.
  if (hasSavedForExit && Platform::Time::frameCount() > exitSaveFrame_ + 1 &&
      Platform::Time::deltaTime() > 0.0f) {
    playedSinceExitSave_ = true;
  }
  if (Platform::Time::timeScale() != 1.0f) return;
  const float frameTime = Platform::Time::deltaTime();
  currentSaveCooldown -= frameTime;
  CountPlayTime(frameTime);
  if (currentSaveCooldown < 0.0f) {
    currentSaveCooldown = saveCooldown;
    SaveGameController::SaveGameInBackground();
  }
}

void GameController::CountPlayTime(float frameTime) {
  auto* record = SaveGameController::savedGame.get();
  if (!record) return;
  if (record != playTimeRecord_ || record->TotalTimePlayed != playTimeWritten_) {
    playTimeRecord_ = record;
    playTime_ = static_cast<double>(record->TotalTimePlayed);
  }
  playTime_ += static_cast<double>(frameTime);
  record->TotalTimePlayed = static_cast<float>(playTime_);
  playTimeWritten_ = record->TotalTimePlayed;
}

void GameController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  loaded = false;
}

void GameController::OnApplicationFocus(bool focus) {
  if (!focus && !hasSavedForExit) {
    SaveForExit();
  } else {
    hasSavedForExit = false;
  }
}

void GameController::OnApplicationPause(bool pause) {
  if (pause && !hasSavedForExit) {
    Platform::Time::SetTimeScale(0.0f);
    SaveForExit();
  } else {
    Platform::Time::SetTimeScale(1.0f);
    hasSavedForExit = false;
  }
}

void GameController::OnApplicationQuit() {
  // The periodic save's write is on disk before the program ends.
  SaveGameController::FinishBackgroundSave();
  // A save made for an earlier leaving counts only if nothing was played since.
  if (hasSavedForExit && !playedSinceExitSave_) return;
  SaveForExit();
}

void GameController::SaveForExit() {
  SaveGameController::SaveGame();
  hasSavedForExit = true;
  exitSaveFrame_ = Platform::Time::frameCount();
  playedSinceExitSave_ = false;
}

void GameController::StartFastForward(float amount) { StartCoroutine(FastForward(amount)); }

Platform::Routine GameController::FastForward(float amount) {
  const double end = Platform::Time::time() + static_cast<double>(amount);
  while (Platform::Time::time() < end) {
    Platform::Time::SetTimeScale(kFastForwardTimeScale);
    co_await waitForEndOfFrame;
  }
  Platform::Time::SetTimeScale(1.0f);
}

void GameController::ResetStatics() {
  Instance = nullptr;
  loaded = false;
}

}  // namespace Core
