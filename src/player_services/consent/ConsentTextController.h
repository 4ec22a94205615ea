#pragma once

#include <string>

namespace PlayerServices {

// The texts of the consent panel. The ad toggle's two texts end with a rich-text
// link to the ad provider's policies: the provider's name (the setting
// "adProviderName") in blue, linked to the setting "adPolicyUrl" (no link while it
// is empty).
class ConsentTextController {
 public:
  static constexpr const char* kAdmobYesLead =
      "You will receive relevant ads! Our ad provider will collect data and use a unique "
      "identifier on your device. You can review their policies:  ";
  static constexpr const char* kAdmobNoLead =
      "Our ad provider will collect contextual information to show non-personalized ads. A "
      "unique identifier is still collected, but it's not used to show personalized ads. "
      "Here're their policies: ";
  static constexpr const char* kDefaultProviderName = "our ad provider";

  // Shown while personalised ads are on / off.
  static std::string admobYes();
  static std::string admobNo();
  // The link around the provider's name.
  static std::string PolicyLink();

  // The panel's own texts.
  static constexpr const char* kTitle = "Your privacy";
  static constexpr const char* kDescription =
      "Ovrelux offers free gems through reward offers and counts how the game is played, so "
      "that it can get better. Here you choose what our partners may do with your data.";
  static constexpr const char* kFooter =
      "You can change these choices at any time from the settings.";
  static constexpr const char* kAnalyticsToggle =
      "Share anonymous usage statistics to help us improve the game.";
};

}  // namespace PlayerServices
