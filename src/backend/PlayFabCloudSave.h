#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/BackendState.h"
#include "core/models/SaveFileModel.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Pending.h"

namespace Backend {

// The cloud copy of the save record: written under "Cloud Save" by every save,
// under "Deleted Save Backup" before a full reset, and read back for the player's
// choice between the cloud copy and the local save.
//
// Automatic uploads (every save) run one at a time: a save made while one is
// under way waits, and a later save replaces a waiting one, so a backend that
// answers slowly never piles up uploads; the newest record is always the one sent
// last.
//
// After an e-mail sign-in the automatic upload is held until the player has chosen
// between the e-mail account's cloud copy and this device's save
// (ChooseCloudOrLocal): otherwise the next autosave would overwrite the account's
// progress before the player could load it. The hold is kept in the data folder
// (kHoldFileName), so it lasts over a restart until the choice is made.
class PlayFabCloudSave {
 public:
  using SaveFileModel = Core::SaveFileModel;
  using CloudSaveData = std::map<std::string, std::string>;

  static inline const std::string cloudSaveName = "Cloud Save";
  static inline const std::string cloudSaveDeleteBackup = "Deleted Save Backup";
  static constexpr const char* kHoldFileName = "cloud-choice-pending";

  // Turns the record into JSON at once, then uploads it without waiting; a
  // refusal (not signed in) is logged as an Exception, an error answer dropped.
  static void SaveFileToCloudNoWait(std::shared_ptr<const SaveFileModel> record);
  // False for a null record, without sending anything.
  static Platform::Pending<bool> SaveFileToCloud(std::shared_ptr<const SaveFileModel> record);
  // Completes once the backend has answered, whatever it answered; fails when not
  // signed in.
  static Platform::Pending<void> SaveDeletedSaveBackup(std::shared_ptr<const SaveFileModel> record);
  static Platform::Pending<CloudSaveData> LoadCloudSaveData();
  // The cloud copy, or null (and a log record) when there is none or it cannot be
  // read.
  static Platform::Pending<std::shared_ptr<SaveFileModel>> GetCloudSave();

  // The same with the record already turned into JSON, as the save controller
  // hands it over.
  static void SaveTextToCloudNoWait(std::string saveJson);
  static Platform::Pending<bool> SaveTextToCloud(std::string saveJson);
  static Platform::Pending<void> SaveDeletedSaveBackupText(std::string saveJson);

  // The hold after an e-mail sign-in.
  enum class CloudOrLocal { Cloud, Local };
  static void HoldUploadsForChoice();
  static bool IsUploadHeldForChoice();
  // Ends the hold. Local: uploads the live save now. Cloud: the player loads the
  // cloud copy (SaveGameController::LoadCloudGame), and the next save uploads it.
  static void ChooseCloudOrLocal(CloudOrLocal choice);
  // Raised when a hold begins, so that the choice can be offered.
  static inline Platform::MulticastEvent<>& UploadHeldForChoice =
      backendState.events.UploadHeldForChoice;

  // True while an automatic upload is under way.
  static bool IsUploadUnderWay();

  static void ResetStatics();
};

}  // namespace Backend
