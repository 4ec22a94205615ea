#pragma once

#include <functional>
#include <string>

#include "core/save/ICloudSaveService.h"

namespace Backend {

// The save controller's cloud service over the backend (PlayFabCloudSave).
class PlayFabCloudSaveService final : public Core::ICloudSaveService {
 public:
  bool IsSignedIn() const override;
  void SaveFileToCloudNoWait(const std::string& saveJson) override;
  void SaveDeletedSaveBackup(const std::string& saveJson,
                             std::function<void(Core::CloudBackupResult)> done) override;
};

}  // namespace Backend
