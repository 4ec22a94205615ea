/*
 * Connects the save controller's cloud interface to the backend layer by passing its calls to the
 * static functions of PlayFabLogin and PlayfabCloudSave.
 */
#include "backend/PlayfabCloudSaveService.h"

#include "backend/PlayFabLogin.h"
#include "backend/PlayfabCloudSave.h"

namespace Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration {

bool PlayfabCloudSaveService::IsSignedIn() const { return PlayFabLogin::IsConnectedToPlayfab(); }

void PlayfabCloudSaveService::SaveFileToCloudNoWait(const std::string& saveJson) {
  PlayfabCloudSave::SaveTextToCloudNoWait(saveJson);
}

void PlayfabCloudSaveService::SaveDeletedSaveBackup(
    const std::string& saveJson, std::function<void(Controllers::CloudBackupResult)> done) {
  PlayfabCloudSave::SaveDeletedSaveBackupText(saveJson).Then(
      [done = std::move(done)](const Platform::Pending<void>& backup) {
        if (!done) return;
        // Success means that the backend answered, even with an error, because
        // SaveDeletedSaveBackupText ignores that result. Only a failed Pending, as when not signed
        // in, gives false and its text.
        done(Controllers::CloudBackupResult{!backup.failed(),
                                            backup.failed() ? backup.failure() : std::string()});
      });
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration
