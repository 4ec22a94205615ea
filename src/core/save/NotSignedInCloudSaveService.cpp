/*
 * Uploads nothing; both calls fail at once with kNotConnected.
 */
#include "core/save/ICloudSaveService.h"
#include "platform/engine/Log.h"

namespace Core {

void NotSignedInCloudSaveService::SaveFileToCloudNoWait(const std::string&) {
  Platform::Debug::LogException(kNotConnected);
}

void NotSignedInCloudSaveService::SaveDeletedSaveBackup(
    const std::string&, std::function<void(CloudBackupResult)> done) {
  // The callback runs before this returns, so a caller must set its pending state first.
  if (done) done(CloudBackupResult{false, kNotConnected});
}

}  // namespace Core
