/*
 * Adapts the save controller's cloud interface to the static PlayFab classes, handing the JSON
 * text on unchanged.
 */
#include "backend/PlayFabCloudSaveService.h"

#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabLogin.h"

namespace Backend {

bool PlayFabCloudSaveService::IsSignedIn() const { return PlayFabLogin::IsConnectedToPlayfab(); }

void PlayFabCloudSaveService::SaveFileToCloudNoWait(const std::string& saveJson) {
  PlayFabCloudSave::SaveTextToCloudNoWait(saveJson);
}

void PlayFabCloudSaveService::SaveDeletedSaveBackup(
    const std::string& saveJson, std::function<void(Core::CloudBackupResult)> done) {
  PlayFabCloudSave::SaveDeletedSaveBackupText(saveJson).Then(
      [done = std::move(done)](const Platform::Pending<void>& backup) {
        if (!done) return;
        // An error answer from the backend still counts as success, because
        // SaveDeletedSaveBackupText ignores the written flag; only a failed Pending gives false
        // and its message.
        done(Core::CloudBackupResult{!backup.failed(),
                                     backup.failed() ? backup.failure() : std::string()});
      });
}

}  // namespace Backend
