/*
 * Declares the adapter that lets the save controller reach the cloud through an interface, without
 * knowing the backend classes. It adds no fields of its own.
 */
#pragma once

#include <functional>
#include <string>

#include "core/save/ICloudSaveService.h"

namespace Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration {

// The save controller's cloud service over the backend (PlayfabCloudSave).
class PlayfabCloudSaveService final : public Controllers::ICloudSaveService {
 public:
  bool IsSignedIn() const override;
  void SaveFileToCloudNoWait(const std::string& saveJson) override;
  // An empty `done` is allowed; the backup is still sent and its outcome is dropped.
  void SaveDeletedSaveBackup(const std::string& saveJson,
                             std::function<void(Controllers::CloudBackupResult)> done) override;
};

}  // namespace Assets::QuorvaneStudioBoilerPlate::Scripts::PlayFabIntegration
