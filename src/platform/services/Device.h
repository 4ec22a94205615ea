#pragma once

#include <optional>
#include <string>

namespace Platform {

// Facts about this machine and build.
class Device {
 public:
  // A random 128-bit id in 32 lowercase hex digits, made on first use and kept in
  // the data folder in "device-id" (mode 0600). A damaged id file is moved aside
  // and replaced; when the folder cannot be written the id lasts for this run only.
  // Nothing when the file is there but cannot be read (no permission, a folder or a
  // named pipe in its place): that is logged as an error, and the caller signs in
  // with no other id, which would be another account. The file is read again on the
  // next call.
  static std::optional<std::string> UniqueIdentifier();
  // Another id of the same kind, in "custom-id": the custom-id sign-in's, made per
  // install so that no two copies of the game share an account.
  static std::optional<std::string> CustomIdentifier();
  // The machine type from uname, e.g. "x86_64".
  static std::string DeviceModel();
  // The system name and release from uname, e.g. "Linux 6.1.0-18-amd64".
  static std::string OperatingSystem();
  // The version of this build.
  static std::string AppVersion();
  // The platform's social user name. The desktop has no social platform, so it is
  // always "Uninitialized", as for a player signed in to none.
  static std::string SocialUserName() { return "Uninitialized"; }
  static void ResetStatics();
};

}  // namespace Platform
