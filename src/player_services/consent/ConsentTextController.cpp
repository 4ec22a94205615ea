/*
 * Builds the two ad switch texts as lead, provider name and full stop; both go through
 * PolicyLink(), which reads the settings again on each call.
 */
#include "player_services/consent/ConsentTextController.h"

#include "platform/Settings.h"
#include "platform/render/RichText.h"
#include "platform/services/Links.h"

namespace PlayerServices {

std::string ConsentTextController::PolicyLink() {
  // Escaped because the name is placed inside markup: an angle bracket in the setting must show as
  // text and not open a tag.
  const std::string name = Platform::EscapeRichText(
      Platform::Settings::GetString("adProviderName", kDefaultProviderName));
  const std::string url = Platform::Settings::GetString("adPolicyUrl", "");
  const std::string coloured = "<color=blue>" + name + "</color>";
  if (!Platform::Links::IsAllowed(url, Platform::LinkSchemes::Web)) return coloured;
  return "<link=\"" + url + "\">" + coloured + "</link>";
}

std::string ConsentTextController::admobYes() { return kAdmobYesLead + PolicyLink() + "."; }

std::string ConsentTextController::admobNo() { return kAdmobNoLead + PolicyLink() + "."; }

}  // namespace PlayerServices
