#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class GameObject;
class Label;
}  // namespace Platform

namespace Progression {

// The main menu's header: credits, gems and banked electricity, refreshed on their
// events, and the buttons that open the settings, the leaderboards and the rods.
class HeaderPrefab : public Platform::Behaviour {
 public:
  // Screen content, wired by the builder.
  Platform::Label* credits = nullptr;
  Platform::Label* gems = nullptr;
  Platform::Label* electricity = nullptr;
  Platform::Button* settings = nullptr;
  Platform::Button* leaderboardButton = nullptr;
  Platform::Button* plutoniumRodsButton = nullptr;
  // The panels the buttons open, under the pop-up root. An empty template opens
  // nothing (the panel is not part of the game yet). The menu's builder gives the
  // online panels from the progression's ports.
  Platform::Prefab settingsPrefab;
  Platform::Prefab leaderBoardSelectPrefab;
  Platform::Prefab plutoniumRodLadderPrefab;
  // Run on the settings panel right after it is spawned: the panel's set-up for
  // use outside a round (it hides its quit-round button).
  std::function<void(Platform::GameObject& settingsPanel)> setupSettingsOutsideRound;

  void OnEnable() override;
  void OnDisable() override;

  // Credits, gems and electricity.
  void Refresh();
  void RefreshElectricity();

 private:
  void OpenSettings();

  Platform::Subscription onCredits_;
  Platform::Subscription onGems_;
  Platform::Subscription onRodsSold_;
  Platform::Subscription onElectricity_;
  Platform::Subscription onSettings_;
  Platform::Subscription onLeaderboard_;
  Platform::Subscription onRods_;
};

}  // namespace Progression
