#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Progression {

// The main menu's landing page: the round start, the tier choice with the selected
// tier's play-time statistics, a hint that stays for the life of the scene, the
// tutorial pop-up and two developer buttons (10^12 credits, 10^12 gems).
class LandingPrefab : public Platform::Behaviour {
 public:
  static constexpr double kDeveloperAmount = 1e12;

  // Screen content, wired by the builder.
  Platform::Button* startButton = nullptr;
  Platform::Label* totalTimePlayed = nullptr;
  Platform::Label* longestTimePlayed = nullptr;
  Platform::Label* lastTimePlayed = nullptr;
  Platform::Button* addhundredCredits = nullptr;
  Platform::Button* addhundredGems = nullptr;
  Platform::Button* betaTutorialButton = nullptr;
  Platform::Prefab tempBetaTutorialPrefab;
  Platform::Button* lastTierButton = nullptr;
  Platform::Button* nextTierButton = nullptr;
  Platform::Label* currentTierText = nullptr;
  Platform::Label* nextTierUnlocked = nullptr;
  Platform::Label* tipOfTheDay = nullptr;
  std::vector<std::string> hints;

  void OnEnable() override;
  void OnDisable() override;

  void NextTier();
  void PreviousTier();
  void StartRound();
  void OpenTutorial();
  void AddCredits();
  void AddGems();

 private:
  void ShowStatistics();
  void ShowTierTexts();
  void CheckTierButtons();

  Platform::Subscription onStart_;
  Platform::Subscription onCredits_;
  Platform::Subscription onGems_;
  Platform::Subscription onTutorial_;
  Platform::Subscription onLastTier_;
  Platform::Subscription onNextTier_;
};

}  // namespace Progression
