#pragma once

#include "calculators/enums/UpgradeType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class Image;
class Label;
}  // namespace Platform

namespace Progression {

// The modal window that explains how one upgrade line's value is made up
// (UpgradeExplanation). The upgrade buttons open it: from a round, which then runs at
// a quarter of its speed until the window closes, and from the main menu, where the
// time scale is left alone. It is filled once when opened and does not follow later
// changes.
//
// Template() builds "UpgradeDetails": a dim over the screen and
//   UpgradeDetails/Panel/{Icon, Name, Explain,
//                         Terms/{Base, Cash, Credit, Research, Manager},
//                         FormulaCaption, FormulaBox/Formula, Close}
// A term line without text is hidden.
class UpgradeDetailsPrefab : public Platform::Behaviour {
 public:
  Platform::Label* upgradeName = nullptr;
  Platform::Label* explain = nullptr;
  Platform::Label* baseAmount = nullptr;
  Platform::Label* cashUpgrade = nullptr;
  Platform::Label* creditUpgrade = nullptr;
  Platform::Label* researchEffect = nullptr;
  Platform::Label* managerUpgrade = nullptr;
  Platform::Label* formula = nullptr;
  Platform::Button* closeButton = nullptr;
  // The line's icon above its name.
  Platform::Image* upgradeImage = nullptr;
  Calculators::UpgradeType _upgradeType = Calculators::UpgradeType::PersonnelCount;
  // Set while the window was opened from a round.
  bool isInRound = false;

  static const Platform::Prefab& Template();

  // The explanation opener of the upgrade buttons: spawns the window (from
  // `windowTemplate` when it is set, else Template()) under the pop-up root, sets its
  // line and where it was opened from, and fills it. False when no pop-up root exists.
  static bool Open(const Platform::Prefab& windowTemplate, Calculators::UpgradeType upgradeType,
                   bool isInRound);

  // Fills the window for _upgradeType; a value outside UpgradeType fills nothing.
  void Setup();
  // Sets both fields, fills the window and, from a round, slows it; returns the window.
  UpgradeDetailsPrefab* Setup(Calculators::UpgradeType upgradeType, bool round);
  // Returns the window to the pool.
  void Close();

  void OnEnable() override;
  // Returns a round it slowed to full speed and empties the window.
  void OnDisable() override;

 private:
  // Shows the term lines that have text and hides the others.
  void ShowFilledTerms();

  Platform::Subscription closeClick_;
};

}  // namespace Progression
