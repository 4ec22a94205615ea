#pragma once

#include <string>
#include <string_view>

namespace PlayerServices {

// The texts of the settings and account panels.
class SettingsTextController {
 public:
  static inline const std::string emailNull = "Email cannot be emtpy";
  static inline const std::string passwordNull = "Password cannot be empty";
  static inline const std::string emailTooShort = "Email must be at least 3 characters";
  static inline const std::string passwordTooShort = "Password must be at least 6 characters";
  static inline const std::string loginFailed = "Login Failed";
  static inline const std::string recoveryFailed = "Failed to send recovery email";
  static inline const std::string failedToCreateAccount = "Failed to create account";
  static inline const std::string version = "V.{0}";
  // A link tapped on a desktop where no program could open it, with its address.
  static inline const std::string noLinkProgram =
      "No program could open the link. Its address: {0}";
  static inline const std::string noMailProgram =
      "No mail program could open the mail. Write to {0}";

  // The format with "{0}" filled with `argument`.
  static std::string GetTextAndString(std::string_view format, std::string_view argument);
  // "V." and the application's version.
  static std::string GetVersion();
};

}  // namespace PlayerServices
