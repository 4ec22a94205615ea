#include "core/save/SaveGameController.h"

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Ports.h"
#include "core/json/JsonSerializationFunctions.h"
#include "platform/DateTime.h"
#include "platform/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/EncryptedSaveStore.h"

namespace Core {
namespace {

using Platform::Storage::EncryptedSaveStore;
using Platform::Storage::SaveStoreSettings;

struct ControllerState {
  std::unique_ptr<EncryptedSaveStore> store;
  bool fullResetPending = false;
  std::string saveProblem;
  bool saveFailed = false;
  // Replaced values already logged (RecordText), so that saves repeat no record.
  std::set<std::string> reportedReplacements;
  // Writes begun, so that only the newest one's outcome is reported.
  unsigned writes = 0;
  // The periodic save's write (SaveGameWhenKeyReady) on a thread of its own. The store
  // is used by one thread at a time: every other use waits for it first.
  std::thread writer;
  std::atomic<bool> writing{false};

  ControllerState() = default;
  ControllerState(const ControllerState&) = delete;
  ControllerState& operator=(const ControllerState&) = delete;
  ~ControllerState() {
    if (writer.joinable()) writer.join();
  }
  // Bumped by ResetStatics so that a backup answer from before it is ignored.
  unsigned generation = 0;
};

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialization.
ControllerState& State() {
  static ControllerState state;
  return state;
}

void SaveFailed(const std::string& why) {
  State().saveProblem = why;
  State().saveFailed = true;
}

// The record's JSON text. A number that cannot be written (NaN, an infinity) is
// written as its member's constructor value, so that one bad value does not stop
// every later save; each such member is logged as an error, once a run. Nothing
// (logged) when the record still cannot be written.
std::optional<std::string> RecordText(const SaveGameController::SaveFileModel& record) {
  try {
    std::vector<std::string> replaced;
    std::string text = JsonSerializationFunctions::SerializeReplacingNonFinite(record, replaced);
    for (std::string& what : replaced) {
      // insert reports true only for a text not yet in the set, so a value that stays bad over
      // many saves is logged once.
      if (State().reportedReplacements.insert(what).second) {
        Platform::Debug::LogError("The save record holds a number that cannot be written: " + what);
      }
    }
    return text;
  } catch (const JsonSerializationError& error) {
    Platform::Debug::LogError(std::string("The save record cannot be written: ") + error.what());
    SaveFailed(std::string("The save record cannot be written: ") + error.what());
    return std::nullopt;
  }
}

// Waits for the periodic save's write, if one is under way.
void FinishBackgroundWrite() {
  if (State().writer.joinable()) State().writer.join();
}

void ReportWrite(const Platform::Storage::SaveStoreError& error) {
  if (error.Failed()) {
    Platform::Debug::LogError(error.message);
    SaveFailed(error.message);
    return;
  }
  State().saveProblem.clear();
}

void WriteLocalFile(const std::string& text) {
  FinishBackgroundWrite();
  if (!State().store) SaveGameController::Setup();
  ++State().writes;
  ReportWrite(State().store->Save(SaveGameController::saveFileName, text));
}

// The same off the main thread: the save waits there for a key still being derived,
// and its outcome is reported on the main thread (unless a newer write came first).
void WriteLocalFileInBackground(std::string text) {
  FinishBackgroundWrite();
  auto& state = State();
  if (!state.store) SaveGameController::Setup();
  const unsigned write = ++state.writes;
  const unsigned generation = state.generation;
  state.writing = true;
  state.writer =
      std::thread([store = state.store.get(), text = std::move(text), write, generation] {
        auto error = store->Save(SaveGameController::saveFileName, text);
        Platform::MainThreadQueue::Post([error = std::move(error), write, generation] {
          auto& current = State();
          if (current.generation == generation && current.writes == write) ReportWrite(error);
        });
        State().writing = false;
      });
}

// Also used when an existing save could not be read, so IsNewSave does not prove that no file was
// there.
void MakeFirstStartRecord() {
  auto record = std::make_shared<SaveGameController::SaveFileModel>();
  SaveGameController::savedGame = record;
  // One reading of the clock serves all the stamps: a start at 12:00:00 gives that time for both
  // dates and 12:02:00 for the daily reward.
  const Platform::DateTime now = Platform::DateTime::UtcNow();
  record->AdDataModel->TimeForGemAd = 120;
  record->AdDataModel->NextTimeToShowDailyReward = now.AddSeconds(120);
  record->LastTimePlayed = now;
  record->DateStarted = now;
  SaveGameController::IsNewSave = true;
}

}  // namespace

namespace {

SaveStoreSettings StoreSettings() {
  SaveStoreSettings settings;
  settings.folder = Platform::DataFolder::Get();
  settings.fileName = SaveGameController::saveFilePath;
  settings.password = Platform::Settings::SavePassword();
  const std::int64_t iterations =
      Platform::Settings::GetInt("saveKdfIterations", SaveStoreSettings::kDefaultIterations);
  // Checked while still a signed 64-bit value; after the cast to 32 bits, -1 would pass as
  // 4294967295.
  if (iterations < 1 || iterations > Platform::Storage::SaveFileCipher::kMaxIterations) {
    throw Platform::SettingsError(
        "settings: entry \"saveKdfIterations\" must be from 1 to " +
        std::to_string(Platform::Storage::SaveFileCipher::kMaxIterations));
  }
  settings.iterations = static_cast<std::uint32_t>(iterations);
  return settings;
}

}  // namespace

void SaveGameController::Setup() { Setup(StoreSettings()); }

void SaveGameController::Setup(SaveStoreSettings settings) {
  FinishBackgroundWrite();
  saveFileSettings = settings;
  State().store = std::make_unique<EncryptedSaveStore>(std::move(settings));
  // The first load or save finds the key derived, or waits only for what is left.
  State().store->DeriveKeyAhead();
}

void SaveGameController::DeriveKeyAhead() {
  try {
    // A temporary store that never becomes State().store, so LoadLocalGame still has to run Setup.
    // With no save file, no derivation is started.
    EncryptedSaveStore store(StoreSettings());
    if (store.Exists()) store.DeriveKeyAhead();
  } catch (const Platform::SettingsError&) {
    // Setup reports it when the start scene sets the store up.
  }
}

void SaveGameController::LoadLocalGame() {
  FinishBackgroundWrite();
  if (!saveFileSettings) Setup();
  auto& store = *State().store;
  // Known at once when the folder cannot take the save, rather than at the first save.
  if (std::string problem = store.FolderProblem(); !problem.empty()) {
    Platform::Debug::LogError(problem + ". The game's progress is not saved.");
    State().saveProblem = problem;
  }
  if (store.Exists()) {
    std::shared_ptr<SaveFileModel> loaded;
    const auto result = store.Load(saveFileName, [&loaded](const nlohmann::json& entry) {
      try {
        loaded = std::make_shared<SaveFileModel>(
            JsonSerializationFunctions::DeserializeParsed<SaveFileModel>(entry));
        return std::string();
      } catch (const JsonSerializationError& error) {
        return std::string("its record cannot be read (") + error.what() + ")";
      }
    });
    // A copy that could not be opened is left alone, and nothing is saved over it.
    if (!store.WriteBlockedReason().empty()) State().saveProblem = store.WriteBlockedReason();
    if (result.Ok()) {
      savedGame = std::move(loaded);
      return;
    }
    if (result.error.code == Platform::Storage::SaveStoreError::Code::Inaccessible) {
      Platform::Debug::LogError(
          "The save cannot be read; the game starts with a new save that is not saved.");
    } else {
      // No copy could be read; each was moved aside and logged by the store.
      Platform::Debug::LogError("No readable save was found; the game starts with a new save.");
    }
  }
  MakeFirstStartRecord();
}

const std::string& SaveGameController::SaveProblem() { return State().saveProblem; }

bool SaveGameController::SaveFailedThisRun() { return State().saveFailed; }

void SaveGameController::SaveGame() {
  if (!savedGame) {
    Platform::Debug::LogError("There is no live save record to save.");
    return;
  }
  // Stamped before the text is made, so the cloud and local copies carry the same time.
  savedGame->LastTimePlayed = Platform::DateTime::UtcNow();
  const auto text = RecordText(*savedGame);
  if (!text) return;
  // Started before the local write, so a local failure does not hold back the cloud copy.
  CloudSaveService().SaveFileToCloudNoWait(*text);
  WriteLocalFile(*text);
}

void SaveGameController::SaveGameInBackground() {
  if (!savedGame) {
    Platform::Debug::LogError("There is no live save record to save.");
    return;
  }
  savedGame->LastTimePlayed = Platform::DateTime::UtcNow();
  auto text = RecordText(*savedGame);
  if (!text) return;
  CloudSaveService().SaveFileToCloudNoWait(*text);
  WriteLocalFileInBackground(std::move(*text));
}

bool SaveGameController::IsWritingInBackground() { return State().writing; }

void SaveGameController::FinishBackgroundSave() { FinishBackgroundWrite(); }

// Takes shared ownership of the given record and makes it live without stamping LastTimePlayed, so
// the time stored in it is kept. The scene is reloaded even if the local write fails.
void SaveGameController::LoadCloudGame(std::shared_ptr<SaveFileModel> saveFileModel) {
  if (!saveFileModel) {
    Platform::Debug::LogError("No save record was given to load; the live save is unchanged.");
    return;
  }
  // Pooled objects go back while the old record is still live, before anything can see the new
  // one.
  if (despawnAllPooledObjects) despawnAllPooledObjects();
  savedGame = std::move(saveFileModel);
  if (const auto text = RecordText(*savedGame)) WriteLocalFile(*text);
  if (loadMainGameScene) loadMainGameScene();
}

// Returns before the reset is done unless the service answers at once. The backup holds the record
// as it is now; changes made while waiting are dropped with the old record.
void SaveGameController::FullReset() {
  auto& state = State();
  if (state.fullResetPending || !savedGame) return;
  const auto text = RecordText(*savedGame);
  if (!text) return;
  // Set before the call because the service may answer inside it, as the not-signed-in one does;
  // set afterwards, the flag would stay true and block every later reset.
  state.fullResetPending = true;
  const unsigned generation = state.generation;
  CloudSaveService().SaveDeletedSaveBackup(*text, [generation](CloudBackupResult result) {
    auto& current = State();
    // A request made at generation 0 and answered after ResetStatics finds 1 and stops, leaving
    // the new state alone.
    if (current.generation != generation) return;
    current.fullResetPending = false;
    // completed means answered, not succeeded: an error answer from the backend also lets the
    // reset go on.
    if (!result.completed) {
      Platform::Debug::LogException(result.error.empty() ? ICloudSaveService::kNotConnected
                                                         : result.error);
      return;
    }
    auto fresh = std::make_shared<SaveFileModel>();
    fresh->LastTimePlayed = Platform::DateTime::UtcNow();
    LoadCloudGame(std::move(fresh));
  });
}

bool SaveGameController::IsFullResetPending() { return State().fullResetPending; }

// Uploads the record as it stands, with no new time stamp and no local write; without a record it
// does nothing.
void SaveGameController::SaveCloudSave() {
  if (!savedGame) return;
  if (const auto text = RecordText(*savedGame)) CloudSaveService().SaveFileToCloudNoWait(*text);
}

ICloudSaveService& SaveGameController::CloudSaveService() { return *Ports::Current().cloudSave; }

void SaveGameController::ResetStatics() {
  FinishBackgroundWrite();
  savedGame.reset();
  saveFileSettings.reset();
  IsNewSave = false;
  despawnAllPooledObjects = nullptr;
  loadMainGameScene = nullptr;
  auto& state = State();
  state.store.reset();
  state.fullResetPending = false;
  state.saveProblem.clear();
  state.saveFailed = false;
  state.reportedReplacements.clear();
  ++state.generation;
}

}  // namespace Core
