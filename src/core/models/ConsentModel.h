#pragma once

#include <optional>
#include <string>

namespace Core {

// The saved consent choices and the texts the player saw. A string member that
// was never set is null (std::nullopt).
struct ConsentModel {
  static constexpr const char* kTypeName =
      "Assets.QuorvaneStudioBoilerPlate.Consent.Models.ConsentModel";

  bool ConsentFinished = false;
  bool AdmobConsent = false;
  bool FireBaseConsent = false;
  std::optional<std::string> ConsentDescription;
  std::optional<std::string> ConsentFooter;
  std::optional<std::string> AdMobConsentDescription;
  std::optional<std::string> FireBaseConsentDescription;

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("ConsentFinished", self.ConsentFinished);
    visit("AdmobConsent", self.AdmobConsent);
    visit("FireBaseConsent", self.FireBaseConsent);
    visit("ConsentDescription", self.ConsentDescription);
    visit("ConsentFooter", self.ConsentFooter);
    visit("AdMobConsentDescription", self.AdMobConsentDescription);
    visit("FireBaseConsentDescription", self.FireBaseConsentDescription);
  }
};

}  // namespace Core
