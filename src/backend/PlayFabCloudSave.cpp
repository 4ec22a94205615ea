/*
 * Sends save records to the player's title data as JSON text and reads them back. Automatic
 * uploads pass through SaveTextToCloudNoWait, which drops them while a choice is held, parks one
 * while another is under way, and otherwise starts Upload, whose completion handler feeds the
 * parked text in again. The calls that return a Pending skip both the hold and the queue. The hold
 * is a cached flag backed by a marker file, so it can be read again after a reset or restart.
 */
#include "backend/PlayFabCloudSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "backend/PlayFabLogging.h"
#include "backend/PlayFabPlayerData.h"
#include "core/json/JsonSerializationFunctions.h"
#include "core/save/SaveGameController.h"
#include "platform/FileInput.h"
#include "platform/FileOutput.h"
#include "platform/engine/Log.h"
#include "platform/storage/DataFolder.h"

namespace Backend {
namespace {

using Core::JsonSerializationError;
using Core::JsonSerializationFunctions;
using Platform::Pending;

struct Uploads {
  bool underWay = false;
  // A single slot: with A under way, saving B and then C leaves C here, and B is never sent.
  std::optional<std::string> waiting;
  std::optional<bool> held;  // read from the data folder on first use
  unsigned generation = 0;   // bumped by the reset: an answer from before it is ignored
};

Uploads& State() {
  static Uploads state;
  return state;
}

std::filesystem::path HoldFile() {
  return Platform::DataFolder::Get() / PlayFabCloudSave::kHoldFileName;
}

// The marker is empty; anything up to this is still taken as one.
constexpr std::size_t kMaxHoldFileBytes = 1024;

// Checks neither the hold nor underWay; the caller must have done so.
void Upload(std::string saveJson) {
  auto pending = PlayFabCloudSave::SaveTextToCloud(std::move(saveJson));
  if (pending.done()) {
    // Refused at once: not signed in.
    if (pending.failed()) Platform::Debug::LogException(pending.failure());
    // Leaves underWay false, so the next save tries again instead of waiting for an answer that
    // will not come.
    return;
  }
  auto& state = State();
  // Set before Then, so that a handler running straight away would still be the last to write the
  // flag.
  state.underWay = true;
  pending.Then([generation = state.generation](const Pending<bool>& done) {
    auto& current = State();
    // An upload started at generation 0 that answers after a reset sees 1 and stops here;
    // otherwise it would clear the flag of an upload begun since.
    if (current.generation != generation) return;
    current.underWay = false;
    if (done.failed()) Platform::Debug::LogException(done.failure());
    if (current.waiting) {
      std::string next = std::move(*current.waiting);
      current.waiting.reset();
      // Goes through the public entry, not Upload, so a hold begun in the meantime still applies.
      // underWay must already be false, or the text would only be parked again. The parked text
      // goes out even when the upload before it failed, and the failed one is not retried.
      PlayFabCloudSave::SaveTextToCloudNoWait(std::move(next));
    }
  });
}

// Turns a serialization exception into nullopt plus a message, leaving each caller to log it or
// return it as a failure. The record must not be null.
std::optional<std::string> RecordText(
    const std::shared_ptr<const PlayFabCloudSave::SaveFileModel>& record, std::string& failure) {
  try {
    return JsonSerializationFunctions::Serialize(*record);
  } catch (const JsonSerializationError& error) {
    failure = error.what();
    return std::nullopt;
  }
}

}  // namespace

void PlayFabCloudSave::SaveFileToCloudNoWait(std::shared_ptr<const SaveFileModel> record) {
  if (!record) {
    Platform::StartNoWait(SaveFileToCloud(nullptr));
    return;
  }
  std::string failure;
  auto text = RecordText(record, failure);
  if (!text) {
    Platform::Debug::LogException(failure);
    return;
  }
  SaveTextToCloudNoWait(std::move(*text));
}

Pending<bool> PlayFabCloudSave::SaveFileToCloud(std::shared_ptr<const SaveFileModel> record) {
  if (!record) return Pending<bool>::Completed(false);
  std::string failure;
  auto text = RecordText(record, failure);
  if (!text) return Pending<bool>::Failed(failure);
  return SaveTextToCloud(std::move(*text));
}

Pending<void> PlayFabCloudSave::SaveDeletedSaveBackup(std::shared_ptr<const SaveFileModel> record) {
  // A Pending<void> has no false to give back, so a missing record is a failure here, unlike in
  // SaveFileToCloud.
  if (!record) return Pending<void>::Failed("There is no save record to back up.");
  std::string failure;
  auto text = RecordText(record, failure);
  if (!text) return Pending<void>::Failed(failure);
  return SaveDeletedSaveBackupText(std::move(*text));
}

void PlayFabCloudSave::SaveTextToCloudNoWait(std::string saveJson) {
  // Asked before underWay: held text is dropped, not parked, and ending the hold does not bring it
  // back.
  if (IsUploadHeldForChoice()) {
    Platform::Debug::Log(
        "The cloud copy is not sent until the player chooses between the cloud and the local "
        "save.");
    return;
  }
  auto& state = State();
  if (state.underWay) {
    state.waiting = std::move(saveJson);
    return;
  }
  Upload(std::move(saveJson));
}

// Takes the text by value so that the coroutine owns it, whatever the caller does with its own
// copy.
Pending<bool> PlayFabCloudSave::SaveTextToCloud(std::string saveJson) {
  // Arguments are built before co_await: GCC 12 cannot take braced lists there.
  std::map<std::string, std::string> data{{cloudSaveName, std::move(saveJson)}};
  co_return co_await PlayFabPlayerData::SetPlayerTitleData(std::move(data));
}

Pending<void> PlayFabCloudSave::SaveDeletedSaveBackupText(std::string saveJson) {
  std::map<std::string, std::string> data{{cloudSaveDeleteBackup, std::move(saveJson)}};
  const bool written = co_await PlayFabPlayerData::SetPlayerTitleData(std::move(data));
  (void)written;  // an error answer still lets the full reset go on
}

Pending<PlayFabCloudSave::CloudSaveData> PlayFabCloudSave::LoadCloudSaveData() {
  std::vector<std::string> keys{cloudSaveName};
  co_return co_await PlayFabPlayerData::GetPlayerTitleData(std::move(keys));
}

Pending<std::shared_ptr<PlayFabCloudSave::SaveFileModel>> PlayFabCloudSave::GetCloudSave() {
  const CloudSaveData data = co_await LoadCloudSaveData();
  const auto found = data.find(cloudSaveName);
  if (found == data.end()) {
    PlayFabLogging::SaveToLocalLogNoStack("Save file was null", Platform::LogType::Error);
    co_return nullptr;
  }
  std::shared_ptr<SaveFileModel> record;
  try {
    record = std::make_shared<SaveFileModel>(
        JsonSerializationFunctions::Deserialize<SaveFileModel>(found->second));
  } catch (const JsonSerializationError& error) {
    // The record is still null here, so unreadable JSON gives the caller the same null as a
    // missing entry.
    PlayFabLogging::SaveToLocalLog("GetCloudSave", error.what(), Platform::LogType::Exception);
  }
  co_return record;
}

void PlayFabCloudSave::HoldUploadsForChoice() {
  auto& state = State();
  state.held = true;
  // Without this, the upload now under way would leave a parked text behind to be tried on
  // completion. The upload already sent is not called back.
  state.waiting.reset();
  // Owner-only (0600), like everything in the data folder.
  const std::filesystem::path marker = HoldFile();
  const auto noted = Platform::FileOutput::Append(marker, {}, kMaxHoldFileBytes);
  if (noted.outcome == Platform::FileOutput::Outcome::Failed) {
    Platform::Debug::LogWarning("The cloud-or-local choice cannot be noted in \"" +
                                marker.string() + "\": " + noted.reason +
                                ". The cloud copy is held for this run only.");
  }
  // Raised last, so a handler already finds the hold set, and one that chooses at once removes a
  // marker that has been written.
  UploadHeldForChoice.Raise();
}

bool PlayFabCloudSave::IsUploadHeldForChoice() {
  auto& state = State();
  if (!state.held) {
    const std::filesystem::path marker = HoldFile();
    const auto found = Platform::FileInput::Read(marker, kMaxHoldFileBytes);
    // Only a missing marker means no hold. The answer is cached, so the disk is not read again
    // until a reset.
    state.held = found.outcome != Platform::FileInput::Outcome::Missing;
    if (!found.Ok() && *state.held && found.outcome != Platform::FileInput::Outcome::TooLarge) {
      // Something is there: the choice may be pending, so nothing overwrites the cloud copy.
      Platform::Debug::LogError("The cloud-or-local choice marker \"" + marker.string() +
                                "\" cannot be read: " + found.reason +
                                ". The cloud copy is held until the choice is made.");
    }
  }
  return *state.held;
}

void PlayFabCloudSave::ChooseCloudOrLocal(CloudOrLocal choice) {
  // Must come before the upload below, which asks IsUploadHeldForChoice and would drop the text.
  State().held = false;
  std::error_code error;
  std::filesystem::remove(HoldFile(), error);
  if (choice == CloudOrLocal::Local && Core::SaveGameController::savedGame) {
    SaveFileToCloudNoWait(Core::SaveGameController::savedGame);
  }
}

bool PlayFabCloudSave::IsUploadUnderWay() { return State().underWay; }

void PlayFabCloudSave::ResetStatics() {
  auto& state = State();
  state.underWay = false;
  state.waiting.reset();
  // Back to "not looked at" rather than false: the marker file stays, so a pending choice is found
  // again on the next query.
  state.held.reset();
  ++state.generation;
  UploadHeldForChoice.Clear();
}

}  // namespace Backend
