/*
 * Composes the ad toggle's two texts from a fixed lead, the provider's policy link and a full
 * stop, reading the settings afresh at each call.
 */
#include "player_services/consent/_ConsentTextController.h"

#include "platform/Settings.h"
#include "platform/render/RichText.h"
#include "platform/services/Links.h"

namespace Assets::QuorvaneStudioBoilerPlate::Consent::Scripts {

std::string _ConsentTextController::PolicyLink() {
  // Escaped because the name lands inside rich text, where a tag in the setting would otherwise be
  // interpreted.
  const std::string name = Platform::EscapeRichText(
      Platform::Settings::GetString("adProviderName", kDefaultProviderName));
  const std::string url = Platform::Settings::GetString("adPolicyUrl", "");
  const std::string coloured = "<color=blue>" + name + "</color>";
  // An address that fails the web check, leaves the coloured name without a link.
  if (!Platform::Links::IsAllowed(url, Platform::LinkSchemes::Web)) return coloured;
  return "<link=\"" + url + "\">" + coloured + "</link>";
}

std::string _ConsentTextController::admobYes() { return kAdmobYesLead + PolicyLink() + "."; }

std::string _ConsentTextController::admobNo() { return kAdmobNoLead + PolicyLink() + "."; }

}  // namespace Assets::QuorvaneStudioBoilerPlate::Consent::Scripts
