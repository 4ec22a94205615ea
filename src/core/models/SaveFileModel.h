/*
 * Gathers the game's persistent state into one record: plain values are held directly, larger
 * parts through shared pointers. VisitFields walks the top level only and hands over the pointers
 * themselves, so descending into a sub-record is up to the visitor. Copying the struct is shallow:
 * a change to Gems in a copy leaves the original alone, but a level raised through the copy's
 * CreditUpgrades shows in both.
 */
#pragma once

#include <map>
#include <memory>

#include "core/models/AdDataModel.h"
#include "core/models/ConsentModel.h"
#include "core/models/CreditUpgradesModel.h"
#include "core/models/ManagerCardsModel.h"
#include "core/models/PlayerDailyReward.h"
#include "core/models/ResearchModel.h"
#include "core/models/StatsModel.h"
#include "core/models/TutorialModel.h"
#include "platform/DateTime.h"

namespace Core {

// The whole saved game: 29 fields in stored order. Sub-records are shared so that
// a part of the game can hold one while the live record is replaced.
struct SaveFileModel {
  static constexpr const char* kTypeName =
      "Assets.QuorvaneStudioBoilerPlate.Controllers.Models.SaveFileModel";

  // Both dates begin at the minimum value rather than the current time, so an elapsed time
  // computed before they are set would be enormous.
  Platform::DateTime LastTimePlayed = Platform::DateTime::MinValue();
  Platform::DateTime DateStarted = Platform::DateTime::MinValue();
  float TotalTimePlayed = 0;
  bool AskedToCreateAccount = false;
  std::shared_ptr<Core::ConsentModel> Consent;  // null in a new record
  float SoundVolume = 0;
  float MusicVolume = 0;
  bool KeepScreenAwake = false;
  bool HasLoggedIntoGooglePlay = false;
  bool HasLeftReview = false;
  float PointsTillAskForReview = 100;
  bool BatterySaver = false;
  bool HideParticles = false;
  // This member and several below share their type's name, so the type is written with Core:: to
  // keep the two apart. Unlike Consent, these sub-records exist from the start, and a new record
  // can be used without null checks on them.
  std::shared_ptr<Core::TutorialModel> TutorialModel = std::make_shared<Core::TutorialModel>();
  std::shared_ptr<Core::AdDataModel> AdDataModel = std::make_shared<Core::AdDataModel>();
  std::shared_ptr<Core::PlayerDailyReward> PlayerDailyReward =
      std::make_shared<Core::PlayerDailyReward>();
  bool AutoPlay = false;
  float SpeedUpTime = 1;
  // A new game starts with 100 gems; the other currencies start at 0.
  double Gems = 100;
  double Credits = 0;
  double PendingElectricity = 0;
  double Electricity = 0;
  double PlutoniumRods = 0;
  double HighestTier = 0;
  double CurrentTierSelected = 0;
  // Keyed by tier number as a double and iterated in ascending order. Lookup needs the exact
  // value: an entry under 2.0 is not found with 2.0001. The map starts empty, so even tier 0 has
  // no entry in a new record, and operator[] on an absent tier would insert a null pointer.
  std::map<double, std::shared_ptr<Core::StatsModel>> TierStats_Fixed;
  std::shared_ptr<Core::CreditUpgradesModel> CreditUpgrades =
      std::make_shared<Core::CreditUpgradesModel>();
  std::shared_ptr<Core::ResearchModel> Research = std::make_shared<Core::ResearchModel>();
  std::shared_ptr<Core::ManagerCardsModel> Manager = std::make_shared<Core::ManagerCardsModel>();

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("LastTimePlayed", self.LastTimePlayed);
    visit("DateStarted", self.DateStarted);
    visit("TotalTimePlayed", self.TotalTimePlayed);
    visit("AskedToCreateAccount", self.AskedToCreateAccount);
    // May be null, so a visitor has to handle an empty pointer here.
    visit("Consent", self.Consent);
    visit("SoundVolume", self.SoundVolume);
    visit("MusicVolume", self.MusicVolume);
    visit("KeepScreenAwake", self.KeepScreenAwake);
    visit("HasLoggedIntoGooglePlay", self.HasLoggedIntoGooglePlay);
    visit("HasLeftReview", self.HasLeftReview);
    // The stored name is spelled differently from the member. Visitors receive this string, so
    // renaming the member does not affect stored text, while changing the string does.
    visit("PointsTillAskFroReview", self.PointsTillAskForReview);
    visit("BatterySaver", self.BatterySaver);
    visit("HideParticles", self.HideParticles);
    visit("TutorialModel", self.TutorialModel);
    visit("AdDataModel", self.AdDataModel);
    visit("PlayerDailyReward", self.PlayerDailyReward);
    visit("AutoPlay", self.AutoPlay);
    visit("SpeedUpTime", self.SpeedUpTime);
    visit("Gems", self.Gems);
    visit("Credits", self.Credits);
    visit("PendingElectricity", self.PendingElectricity);
    visit("Electricity", self.Electricity);
    visit("PlutoniumRods", self.PlutoniumRods);
    visit("HighestTier", self.HighestTier);
    visit("CurrentTierSelected", self.CurrentTierSelected);
    visit("TierStats_Fixed", self.TierStats_Fixed);
    visit("CreditUpgrades", self.CreditUpgrades);
    visit("Research", self.Research);
    visit("Manager", self.Manager);
  }
};

}  // namespace Core
