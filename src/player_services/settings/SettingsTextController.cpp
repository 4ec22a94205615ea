/*
 * Fills "{0}" texts through Core::CompositeFormat, appending to an empty string; the version text
 * takes the same path, so an application version of "1.2" gives "V.1.2".
 */
#include "player_services/settings/SettingsTextController.h"

#include "core/text/CompositeFormat.h"
#include "platform/services/Device.h"

namespace PlayerServices {
std::string SettingsTextController::GetTextAndString(std::string_view format,
                                                     std::string_view argument) {
  std::string text;
  Core::CompositeFormat::AppendFormat(text, format, {argument});
  return text;
}

std::string SettingsTextController::GetVersion() {
  return GetTextAndString(version, Platform::Device::AppVersion());
}

}  // namespace PlayerServices
