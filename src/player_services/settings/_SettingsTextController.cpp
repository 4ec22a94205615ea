/*
 * Fills text formats into one function-local string that the calls share. GetVersion sends its
 * format through GetTextAndString, so an application version of 1.2 gives "V.1.2".
 */
#include "player_services/settings/_SettingsTextController.h"

#include "core/text/CompositeFormat.h"
#include "platform/services/Device.h"

namespace Assets::QuorvaneStudioBoilerPlate::Settings::Scripts {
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

const std::string& _SettingsTextController::GetTextAndString(std::string_view format,
                                                             std::string_view argument) {
  std::string& builder = Builder();
  // AppendFormat adds to the end, so the previous text must go first. Neither argument may view a
  // text returned earlier, as this clears it before it is read.
  builder.clear();
  ::Assets::Scripts::Controllers::StaticControllers::CompositeFormat::AppendFormat(builder, format,
                                                                                   {argument});
  return builder;
}

const std::string& _SettingsTextController::GetVersion() {
  return GetTextAndString(version, Platform::Device::AppVersion());
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::Settings::Scripts
