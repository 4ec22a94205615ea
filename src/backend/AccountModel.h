#pragma once

namespace Backend {

// Which kinds of sign-in an account has.
struct AccountModel {
  bool IsLoggedInGooglePlay = false;
  bool IsLoggedInSteam = false;
  bool IsLoggedInIos = false;
  bool IsLoggedInUsernamePassword = false;
};

}  // namespace Backend
