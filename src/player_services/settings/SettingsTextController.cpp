#include "player_services/settings/SettingsTextController.h"

#include "core/text/CompositeFormat.h"
#include "platform/services/Device.h"

namespace PlayerServices {
namespace {

std::string& Builder() {
  static std::string builder = [] {
    std::string text;
    text.reserve(10);
    return text;
  }();
  return builder;
}

}  // namespace

const std::string& SettingsTextController::GetTextAndString(std::string_view format,
                                                            std::string_view argument) {
  std::string& builder = Builder();
  builder.clear();
  Core::CompositeFormat::AppendFormat(builder, format, {argument});
  return builder;
}

const std::string& SettingsTextController::GetVersion() {
  return GetTextAndString(version, Platform::Device::AppVersion());
}

}  // namespace PlayerServices
