/*
 * Drives the main scene's shell with app events, frames and settings, and checks its saves, time
 * scale, volumes, music and fast forward. A test loads the scene, usually runs one frame so that
 * the shell's start step is done, then acts and reads the results. Saves are counted as uploads to
 * the fixture's cloud. Frames moves time by 1/64 s a frame, which a float holds exactly, so most
 * expected times are compared for equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "core/Ports.h"
#include "core/shell/ShellContent.h"
#include "core/shell/ShellFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIEventSystem.h"
#include "support/LogCapture.h"
#include "support/Ports.h"

namespace {

using Core::RecordingReviewPrompt;
using Core::ShellContent;
using Platform::Application;
using Platform::AudioMixer;
using Platform::Time;
using ShellTests::GameController;
using ShellTests::SaveGameController;
using ShellTests::ShellTest;

// The value starts at 1234, which no test expects, so a parameter that the mixer does not fill in
// cannot pass for 0 decibels.
float Parameter(const char* name) {
  float value = 1234;
  AudioMixer::Main().GetFloat(name, value);
  return value;
}

enum class AppEvent { FocusLost, FocusGained, Pause, Resume, Quit };

void Send(AppEvent event) {
  switch (event) {
    case AppEvent::FocusLost:
      Application::NotifyFocus(false);
      break;
    case AppEvent::FocusGained:
      Application::NotifyFocus(true);
      break;
    case AppEvent::Pause:
      Application::NotifyPause(true);
      break;
    case AppEvent::Resume:
      Application::NotifyPause(false);
      break;
    case AppEvent::Quit:
      Application::NotifyQuit();
      break;
  }
}

// One run of the table: the events sent in order with no frame between them, then the number of
// saves, the time scale and the saved-for-exit mark expected after the last one.
struct ExitCase {
  const char* name;
  std::vector<AppEvent> events;
  int saves;
  float timeScale;
  bool mark;
};

// A focus loss or pause saves and sets the mark only when the mark is clear; when it is set, the
// event clears it and saves nothing. A quit saves unless the mark is set, and leaves it set. For
// two focus losses and a quit, the first loss saves, the second clears the mark, and the quit
// saves again: 2 saves with the mark set.
TEST_F(ShellTest, LeavingTheAppSavesOnceAsTheSavedForExitMarkSays) {
  using enum AppEvent;
  const std::vector<ExitCase> cases = {
      {"focus lost", {FocusLost}, 1, 1, true},
      {"two focus losses", {FocusLost, FocusLost}, 1, 1, false},
      {"focus lost, then gained", {FocusLost, FocusGained}, 1, 1, false},
      {"focus gained alone", {FocusGained}, 0, 1, false},
      {"pause", {Pause}, 1, 0, true},
      {"pause, then resume", {Pause, Resume}, 1, 1, false},
      {"focus lost, then pause", {FocusLost, Pause}, 1, 1, false},
      {"focus lost, pause, resume, focus gained",
       {FocusLost, Pause, Resume, FocusGained},
       1,
       1,
       false},
      {"pause, focus lost", {Pause, FocusLost}, 1, 0, false},
      {"pause, focus lost, resume", {Pause, FocusLost, Resume}, 1, 1, false},
      {"two pauses", {Pause, Pause}, 1, 1, false},
      {"resume alone", {Resume}, 0, 1, false},
      {"quit", {Quit}, 1, 1, true},
      {"focus lost, then quit", {FocusLost, Quit}, 1, 1, true},
      {"two focus losses, then quit", {FocusLost, FocusLost, Quit}, 2, 1, true},
      {"focus lost and gained, then quit", {FocusLost, FocusGained, Quit}, 2, 1, true},
      {"pause, then quit", {Pause, Quit}, 1, 0, true},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest calls SetUp once for the whole test, so each case resets the statics and sets up
    // again by hand; otherwise the time scale and the mark of one case would leak into the next.
    Platform::StaticRegistry::ResetAll();
    SetUp();
    // The counting cloud belongs to the fixture object and outlives the reset, so its count has to
    // be cleared here.
    cloud->uploads = 0;
    GameController* shell = LoadMainScene();
    ASSERT_NE(shell, nullptr);
    Frames(1);
    for (AppEvent event : c.events) Send(event);
    EXPECT_EQ(Saves(), c.saves);
    EXPECT_EQ(Time::timeScale(), c.timeScale);
    EXPECT_EQ(shell->HasSavedForExit(), c.mark);
  }
}

// The desktop keeps running while unfocused: what is played after the save made for
// a focus loss is saved again on quit, while a quit right after the loss is not.
TEST_F(ShellTest, QuitSavesAgainWhenTheGameWentOnAfterTheSaveForAFocusLoss) {
  struct Case {
    const char* name;
    int framesBetween;
    int saves;
  };
  // One frame after the loss the mark still holds for the quit, giving 1 save. After 30 frames,
  // about 0.47 s of play, the quit saves again, giving 2.
  const Case cases[] = {{"quit in the frame after the loss", 1, 1},
                        {"quit after playing on", 30, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Platform::StaticRegistry::ResetAll();
    SetUp();
    GameController* shell = LoadMainScene();
    ASSERT_NE(shell, nullptr);
    Frames(1);
    cloud->uploads = 0;
    Send(AppEvent::FocusLost);
    Frames(c.framesBetween);
    Send(AppEvent::Quit);
    EXPECT_EQ(Saves(), c.saves);
    EXPECT_TRUE(shell->HasSavedForExit());
  }
}

TEST_F(ShellTest, APauseStopsTheGameUntilTheResume) {
  LoadMainScene();
  Frames(1);
  Application::NotifyPause(true);
  Frames(10);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  Application::NotifyPause(false);
  // The frame's delta time is worked out when a frame runs, so the resume shows only after one
  // more frame.
  Frames(1);
  EXPECT_EQ(Time::deltaTime(), static_cast<float>(kFrame));
  EXPECT_EQ(Saves(), 1);
  // The save on leaving wrote the local file.
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "QuorvaneStandardSaveFile.qv"));
}

TEST_F(ShellTest, AutosavesOnTheFirstFramePastTheCooldownAndCountsPlayTimeOnlyAtTimeScaleOne) {
  GameController* shell = LoadMainScene();
  // 3840 frames of 1/64 s bring the cooldown from 60 to exactly 0, which does not save yet. The
  // 3841st frame saves and puts the cooldown back to 60, so the next save again takes 3841 frames.
  Frames(3840);  // exactly 60 s
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(shell->CurrentSaveCooldown(), 0.0f);
  Frames(1);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(shell->CurrentSaveCooldown(), 60.0f);
  EXPECT_EQ(SaveGameController::GetTotalTimePlayed(), 3841.0f / 64.0f);
  Frames(3840);
  EXPECT_EQ(Saves(), 1);
  Frames(1);
  EXPECT_EQ(Saves(), 2);

  // Slow motion, fast forward and a stopped game all leave the cooldown, the play time and the
  // save count untouched.
  for (float scale : {0.25f, 20.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    const int saves = Saves();
    const float played = SaveGameController::GetTotalTimePlayed();
    const float cooldown = shell->CurrentSaveCooldown();
    Time::SetTimeScale(scale);
    Frames(3841);  // at time scale 1 this would have saved
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(SaveGameController::GetTotalTimePlayed(), played);
    EXPECT_EQ(shell->CurrentSaveCooldown(), cooldown);
  }
}

TEST_F(ShellTest, TheSaveCooldownSettingReplacesSixtySecondsAndABadOneIsRefused) {
  Platform::Settings::Set("saveCooldown", 2);
  LoadMainScene();
  // 2 s are 128 frames of 1/64 s, so the first save falls on frame 129.
  Frames(128);
  EXPECT_EQ(Saves(), 0);
  Frames(1);
  EXPECT_EQ(Saves(), 1);

  // Zero, a negative number, a number far too large and a text are each refused with an exception,
  // and the earlier setting of 2 stays in force.
  for (auto bad :
       {nlohmann::json(0), nlohmann::json(-5), nlohmann::json(1e30), nlohmann::json("soon")}) {
    SCOPED_TRACE(bad.dump());
    EXPECT_THROW(Platform::Settings::Set("saveCooldown", bad), Platform::SettingsError);
    EXPECT_EQ(GameController::SaveCooldownSetting(), 2.0f);
  }
}

// While saving fails the player sees so, with the reason; a save that goes through
// takes the notice away.
TEST_F(ShellTest, ANoticeShowsWhileTheProgressIsNotSaved) {
  LoadMainScene();
  Frames(2);
  const char* panel = "MainCanvas/SaveProblemNotice/Panel";
  EXPECT_FALSE(Platform::UI::IsVisible(panel));

  // A folder stands where the save's temporary file goes, so the file cannot be written. The entry
  // inside keeps the folder from being removed as an empty one.
  const auto inTheWay = folder.Path() / "QuorvaneStandardSaveFile.qv.tmp" / "x";
  std::filesystem::create_directories(inTheWay);
  SaveGameController::SaveGame();
  Frames(1);
  EXPECT_TRUE(Platform::UI::IsVisible(panel));
  const std::string shown = Platform::UI::PlainText(panel).value_or("");
  EXPECT_NE(shown.find("Your progress is not being saved."), std::string::npos) << shown;
  EXPECT_NE(shown.find("its temporary file"), std::string::npos) << shown;
  // The notice never takes a tap meant for the game under it.
  const Platform::GameObject* hit =
      Platform::UIEventSystem::RaycastAll(Platform::UI::CenterOf(panel).value());
  // The walk goes from the object hit up to the root, so a hit on a child of the notice would fail
  // too. A tap that hits nothing passes.
  for (; hit != nullptr; hit = hit->parent()) EXPECT_NE(hit->name, "SaveProblemNotice");

  std::filesystem::remove_all(inTheWay.parent_path());
  SaveGameController::SaveGame();
  Frames(1);
  EXPECT_FALSE(Platform::UI::IsVisible(panel));
}

TEST_F(ShellTest, PlayTimeKeepsCountingOnLongTotalsAndFollowsAReplacedRecord) {
  // At 2^22 s a float step is 0.5 s, so adding 1/64 s to the float itself adds nothing.
  SaveGameController::savedGame->TotalTimePlayed = 4194304.0f;
  LoadMainScene();
  Frames(64);
  // 64 frames add 1 s, two float steps at this size, so the total is exact even though no single
  // frame could change the float.
  EXPECT_EQ(SaveGameController::GetTotalTimePlayed(), 4194305.0f);

  // A cloud load or full reset puts a new record in place: its own total counts on.
  SaveGameController::savedGame = std::make_shared<Core::SaveFileModel>();
  Frames(32);
  // 32 frames are 0.5 s on a record that starts at zero; nothing of the old record's total may be
  // carried over.
  EXPECT_EQ(SaveGameController::GetTotalTimePlayed(), 0.5f);
}

TEST_F(ShellTest, VolumesGoToTheMixerInDecibelsAndIntoTheSave) {
  GameController* shell = LoadMainScene();
  struct Case {
    float volume;
    float decibels;
    float kept;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Decibels are 20 times the base-10 logarithm of the volume, which has no finite value at 0, so
  // silence is -80. Volumes are first brought into 0 to 1, with NaN taken as 0, and the save keeps
  // that corrected value: 3 is stored as 1 and plays at 0 decibels.
  for (const Case& c : {Case{1, 0, 1}, Case{0.5f, 20.0f * std::log10(0.5f), 0.5f}, Case{0, -80, 0},
                        Case{-0.5f, -80, 0}, Case{nan, -80, 0}, Case{3, 0, 1}}) {
    SCOPED_TRACE(c.volume);
    shell->ChangeSoundVolume(c.volume);
    shell->ChangeMusicVolume(c.volume);
    EXPECT_EQ(Parameter("SoundVolume"), c.decibels);
    EXPECT_EQ(Parameter("MusicVolume"), c.decibels);
    EXPECT_EQ(SaveGameController::GetSoundVolume(), c.kept);
    EXPECT_EQ(SaveGameController::GetMusicVolume(), c.kept);
  }
  EXPECT_NEAR(GameController::VolumeToDecibels(0.5f), -6.0206f, 1e-4f);
}

TEST_F(ShellTest, AnExistingSaveAppliesItsVolumesAndANewSaveShowsThePanelInstead) {
  // The record is filled in before the scene loads, because loading is what sends its volumes to
  // the mixer.
  SaveGameController::savedGame->SoundVolume = 0.5f;
  SaveGameController::savedGame->MusicVolume = 0;
  LoadMainScene();
  EXPECT_NEAR(Parameter("SoundVolume"), -6.0206f, 1e-4f);
  EXPECT_EQ(Parameter("MusicVolume"), -80.0f);
  EXPECT_EQ(Platform::ObjectPool::spawnedCount(), 0u);

  // -12 and -3 differ from what the record's volumes would give, about -6 and -80, so finding them
  // unchanged proves that a new save's load leaves the mixer alone.
  AudioMixer::Main().SetFloat("SoundVolume", -12);
  AudioMixer::Main().SetFloat("MusicVolume", -3);
  SaveGameController::IsNewSave = true;
  GameController* shell = LoadMainScene();
  EXPECT_EQ(Parameter("SoundVolume"), -12.0f);
  EXPECT_EQ(Parameter("MusicVolume"), -3.0f);
  ASSERT_EQ(shell->setInitVolumeSpawnArea->childCount(), 1u);
  Platform::GameObject* panel = shell->setInitVolumeSpawnArea->child(0);
  EXPECT_EQ(panel->name, "SetInitVolumePrefab");
  EXPECT_TRUE(Platform::ObjectPool::IsSpawned(panel));
}

TEST_F(ShellTest, StartsTheMusicAfterATenthOfASecondAndAsksForTheReviewAtEachStart) {
  auto review = std::make_shared<RecordingReviewPrompt>();
  TestSupport::SetPort(&Core::Ports::reviewPrompt, review);
  GameController* shell = LoadMainScene();
  EXPECT_EQ(GameController::Instance, shell);
  EXPECT_FALSE(GameController::loaded);
  Frames(1);  // start step; the wait begins at 1/64 s
  EXPECT_TRUE(GameController::loaded);
  EXPECT_EQ(review->Requests(), 1);
  // 6 frames are 0.094 s, still short of the tenth of a second.
  Frames(6);
  EXPECT_EQ(shell->gameMusic.PlayCount(), 0);
  Frames(1);  // 0.109 s after the start step
  EXPECT_EQ(shell->gameMusic.PlayCount(), 1);
  EXPECT_TRUE(shell->gameMusic.IsPlaying());

  // Each run of the main scene has its own shell.
  GameController* next = LoadMainScene();
  EXPECT_NE(next, nullptr);
  EXPECT_FALSE(GameController::loaded);
  Frames(1);
  EXPECT_TRUE(GameController::loaded);
  EXPECT_EQ(review->Requests(), 2);

  Platform::SceneManager::RegisterScene("Other", [](Platform::Scene&) {});
  // Leaving the main scene must clear both the instance and the loaded flag, so that no code
  // reaches a shell whose scene is gone.
  Platform::SceneManager::LoadScene("Other");
  EXPECT_EQ(GameController::Instance, nullptr);
  EXPECT_FALSE(GameController::loaded);
}

TEST_F(ShellTest, FastForwardRunsAtTwentyTimesUntilTheGameTimeHasPassed) {
  GameController* shell = LoadMainScene();
  Frames(1);
  const double end = Time::time() + 1.0;
  shell->StartFastForward(1.0f);
  int frames = 0;
  // The bound of 100 frames ends the loop if the time scale never returns to 1; the frame count
  // below then fails.
  while (Time::timeScale() != 1.0f && frames < 100) {
    EXPECT_EQ(Time::timeScale(), 20.0f);
    Frames(1);
    ++frames;
  }
  EXPECT_GE(Time::time(), end);
  EXPECT_EQ(frames, 4);  // 20/64 s of game time a frame: 1 s takes 4 frames
}

}  // namespace
