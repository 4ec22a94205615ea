#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/CoreState.h"
#include "core/models/SaveFileModel.h"
#include "core/save/ICloudSaveService.h"
#include "core/utilities/FiniteSum.h"
#include "platform/storage/SaveStoreSettings.h"

namespace Core {

// Owner of the one live save record, with typed accessors and wallet operations.
// The accessors change one field and nothing else: no clamping, no events, no save.
// Only the shell calls SaveGame.
//
// The local file is "QuorvaneStandardSaveFile.qv" in the data folder, written by
// Platform::Storage::EncryptedSaveStore with one entry "QuorvaneStandardSaveFile"
// holding the record in the JSON form of JsonSerializationFunctions.
//
// Engine hooks: LoadCloudGame returns every pooled object to the pool and reloads
// the main scene through despawnAllPooledObjects and loadMainGameScene, which the
// start-up code sets (an unset hook does nothing). The backend is reached through the
// core's port cloudSave (CloudSaveService); its stand-in behaves as not signed in.
class SaveGameController {
 public:
  using SaveFileModel = Core::SaveFileModel;

  static inline const std::string saveFileName = "QuorvaneStandardSaveFile";
  static inline const std::string saveFilePath = "QuorvaneStandardSaveFile.qv";
  static inline std::shared_ptr<SaveFileModel>& savedGame = coreState.save.savedGame;
  // Settings of the local store (folder, file, password, iterations); set by Setup.
  static inline std::optional<Platform::Storage::SaveStoreSettings>& saveFileSettings =
      coreState.save.saveFileSettings;
  static inline bool& IsNewSave = coreState.save.IsNewSave;

  static inline std::function<void()> despawnAllPooledObjects;
  static inline std::function<void()> loadMainGameScene;

  // Lifecycle: set up the store, load or create the record, save, replace.
  // Setup() takes the data folder and the settings "savePassword" (or
  // $OVRELUX_SAVE_PASSWORD) and "saveKdfIterations"; it throws
  // Platform::SettingsError when they are missing or invalid.
  // Setting the store up starts deriving the key it needs on a worker thread.
  static void Setup();
  static void Setup(Platform::Storage::SaveStoreSettings settings);
  // Before Setup, at the very start of the process: starts deriving the key of the
  // save file on disk, if there is one, so that it is ready when the start scene
  // reads the save. Settings that Setup would refuse are left for Setup to report.
  static void DeriveKeyAhead();
  // Reads the local file, or makes a new record when there is none. A file that
  // cannot be decoded (nor its backup) is moved aside and logged, and the game
  // starts as for a first start. One that cannot be opened (no permission, a
  // folder, a named pipe) is left alone: the game plays from the backup or a new
  // record and saves nothing in this run (SaveProblem says why).
  static void LoadLocalGame();
  // Stamps the record, starts its cloud copy and writes the local file before it
  // returns. A failed write is logged and leaves the previous file in place.
  static void SaveGame();
  // The periodic save: as SaveGame, but the local file is written on a thread of its
  // own, so that no frame waits for the write nor for a key still being derived (the
  // first save of a first start comes before its new key is ready). The record is
  // the one of the moment it was asked for. Every other use of the file (SaveGame,
  // a load, a reset) waits for that write first, so a later save always lands after
  // it; its failure is reported on the main thread as SaveGame's is.
  static void SaveGameInBackground();
  // Whether that write is still under way.
  static bool IsWritingInBackground();
  // Waits for it (tests, and before leaving).
  static void FinishBackgroundSave();
  // Why the game's progress is not being saved (the data folder cannot take the
  // file, a save file could not be opened, the last write failed), or empty. A
  // write that goes through clears it.
  static const std::string& SaveProblem();
  // True once a write of this run has failed.
  static bool SaveFailedThisRun();
  static void LoadCloudGame(std::shared_ptr<SaveFileModel> saveFileModel);
  // Backs the record up to the backend and, once that has been answered, replaces
  // it with a fresh one. Nothing changes when the backup cannot be sent (not
  // signed in). A request while one is under way does nothing.
  static void FullReset();
  static bool IsFullResetPending();
  static void SaveCloudSave();
  static ICloudSaveService& CloudSaveService();
  static void SetSaveFile(std::shared_ptr<SaveFileModel> newSave) {
    savedGame = std::move(newSave);
  }
  static std::shared_ptr<SaveFileModel> GetSaveFile() { return savedGame; }
  static void UnloadGame() { savedGame.reset(); }
  // Clears every static (tests).
  static void ResetStatics();

  // Accessors.
  static float GetSoundVolume() { return savedGame->SoundVolume; }
  static float GetMusicVolume() { return savedGame->MusicVolume; }
  static void SetSoundVolume(float volume) { savedGame->SoundVolume = volume; }
  static void SetMusicVolume(float volume) { savedGame->MusicVolume = volume; }
  static void AddToTotalTimePlayed(float timeToAdd) { savedGame->TotalTimePlayed += timeToAdd; }
  static float GetTotalTimePlayed() { return savedGame->TotalTimePlayed; }
  static Platform::DateTime GetLastTimePlayed() { return savedGame->LastTimePlayed; }
  static float GetPointsTillAskForReview() { return savedGame->PointsTillAskForReview; }
  static void AddPointsTillAskForReview(float amount) {
    savedGame->PointsTillAskForReview = amount;
  }
  static bool GetHasLeftReview() { return savedGame->HasLeftReview; }
  static void HasLeftReview(bool state) { savedGame->HasLeftReview = state; }
  static bool GetBatterySaver() { return savedGame->BatterySaver; }
  static void ToggleBatterySaver(bool state) { savedGame->BatterySaver = state; }
  static bool GetHideParticles() { return savedGame->HideParticles; }
  static void ToggleHideParticles(bool state) { savedGame->HideParticles = state; }
  static bool GetKeepScreenAwake() { return savedGame->KeepScreenAwake; }
  static void ChangeKeepScreenAwake(bool state) { savedGame->KeepScreenAwake = state; }
  static bool GetHasLoggedIntoGooglePlay() { return savedGame->HasLoggedIntoGooglePlay; }
  static void SetHasLoggedIntoGooglePlay(bool state) { savedGame->HasLoggedIntoGooglePlay = state; }
  static bool GetHasAskedToCreateAccount() { return savedGame->AskedToCreateAccount; }
  static void SetHasAskedToCreateAccount(bool state) { savedGame->AskedToCreateAccount = state; }
  static bool GetAutoPlay() { return savedGame->AutoPlay; }
  static void SetAutoPlay(bool state) { savedGame->AutoPlay = state; }
  static float GetSpeedUpTime() { return savedGame->SpeedUpTime; }
  static void SetSpeedUpTime(float value) { savedGame->SpeedUpTime = value < 0 ? 1.0f : value; }
  static std::shared_ptr<Core::TutorialModel> GetTutorialModel();
  static std::shared_ptr<Core::ConsentModel> GetConsentModel() { return savedGame->Consent; }
  static void SaveConsent(std::shared_ptr<Core::ConsentModel> consentModel) {
    savedGame->Consent = std::move(consentModel);
  }
  static std::shared_ptr<Core::AdDataModel> GetAdDataModel() { return savedGame->AdDataModel; }
  static std::shared_ptr<Core::PlayerDailyReward> GetPlayerDailyReward() {
    return savedGame->PlayerDailyReward;
  }
  static std::shared_ptr<Core::ManagerCardsModel> GetManagerModel() { return savedGame->Manager; }
  static std::shared_ptr<Core::CreditUpgradesModel> GetCreditUpgrades() {
    return savedGame->CreditUpgrades;
  }
  static std::shared_ptr<Core::ResearchModel> GetResearch() { return savedGame->Research; }
  // Statistics of the selected tier, or of the given one; a missing entry is
  // added all zero.
  static std::shared_ptr<Core::StatsModel> GetStatsModel();
  static std::shared_ptr<Core::StatsModel> GetStatsModel(double tier);
  static double GetHighestTier() { return savedGame->HighestTier; }
  static void AddToHighestTier(int tier) { savedGame->HighestTier += tier; }
  static double GetCurrentTierSelected() { return savedGame->CurrentTierSelected; }
  static void SetCurrentSelectedTier(double tier) { savedGame->CurrentTierSelected = tier; }

  // Wallets. No checks and no events here; the spending wallets check first. The
  // sums stay finite (FiniteSum), so an overflow at extreme levels stops at the
  // largest number rather than making the record one that cannot be written.
  static double GetGems() { return savedGame->Gems; }
  static bool CanAffordGems(double gems) { return gems <= savedGame->Gems; }
  static void AddToGems(double gems) { savedGame->Gems = Core::FiniteSum(savedGame->Gems, gems); }
  static void SubtractFromGems(double gems) {
    savedGame->Gems = Core::FiniteSum(savedGame->Gems, -gems);
  }
  static double GetCredits() { return savedGame->Credits; }
  static void AddCredits(double amount) {
    savedGame->Credits = Core::FiniteSum(savedGame->Credits, amount);
  }
  static void SpendCredits(double amount) {
    savedGame->Credits = Core::FiniteSum(savedGame->Credits, -amount);
  }
  static double GetElectricity() { return savedGame->Electricity; }
  static void AddElectricity(double amount) {
    savedGame->Electricity = Core::FiniteSum(savedGame->Electricity, amount);
  }
  static void SpendElectricity(double amount) {
    savedGame->Electricity = Core::FiniteSum(savedGame->Electricity, -amount);
  }
  static double GetPendingElectricity() { return savedGame->PendingElectricity; }
  static void AddPendingElectricity(double amount) {
    savedGame->PendingElectricity = Core::FiniteSum(savedGame->PendingElectricity, amount);
  }
  static void ZeroPendingElectricity() { savedGame->PendingElectricity = 0; }
  static double GetRod() { return savedGame->PlutoniumRods; }
  static void AddToRods(double amount) {
    savedGame->PlutoniumRods = Core::FiniteSum(savedGame->PlutoniumRods, amount);
  }
  static void ZeroPlutoniumRods() { savedGame->PlutoniumRods = 0; }
};

}  // namespace Core
