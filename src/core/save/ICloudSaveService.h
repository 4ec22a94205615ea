#pragma once

#include <functional>
#include <string>

namespace Core {

// How the deleted-save backup ended.
struct CloudBackupResult {
  // True when the backend answered, with success or with an error answer; false
  // when the upload could not start because the game is not signed in.
  bool completed = false;
  std::string error;
};

// The save controller's view of the backend: the cloud copy of every save, the
// backup before a full reset, and the sign-in state. The backend layer provides
// the real one; until it is set, NotSignedInCloudSaveService stands in.
class ICloudSaveService {
 public:
  static constexpr const char* kNotConnected = "Not connected to Playfab";

  virtual ~ICloudSaveService() = default;
  virtual bool IsSignedIn() const = 0;
  // Starts writing the save's JSON text under "Cloud Save" (with the error log
  // under "Log File"). Never waits and never reports to the caller; a failure
  // becomes an Exception record of the log.
  virtual void SaveFileToCloudNoWait(const std::string& saveJson) = 0;
  // Writes the save's JSON text under "Deleted Save Backup" and calls done on the
  // main thread once the backend has answered, or at once when not signed in.
  virtual void SaveDeletedSaveBackup(const std::string& saveJson,
                                     std::function<void(CloudBackupResult)> done) = 0;
};

// Behaves as a game that is not signed in: every upload fails with
// "Not connected to Playfab".
class NotSignedInCloudSaveService final : public ICloudSaveService {
 public:
  bool IsSignedIn() const override { return false; }
  void SaveFileToCloudNoWait(const std::string& saveJson) override;
  void SaveDeletedSaveBackup(const std::string& saveJson,
                             std::function<void(CloudBackupResult)> done) override;
};

}  // namespace Core
