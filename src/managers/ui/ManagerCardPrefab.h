#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/models/ManagerCardsModel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace Platform

namespace Managers {

// One manager card, shown by every card screen: portrait, name, rarity, stars and the
// texts of its abilities. A mode stores the card, wires what a tap on it raises and
// fills the widget; a mode set again replaces the earlier wiring, so a card never
// answers a tap twice.
//
//   mode           a tap raises            also listens to                   glow
//   Setup          ManagerSelected         -                                 none
//   SetupSell      ManagerSelectedToSell   ManagerSelectedToSell (highlight) none
//   SetupMerge     ManagerMergeSelected    ManagerSelectedToMerge (highlight) none
//   SetupNoButton  nothing                 -                                 rarity
//   SetupPreview   nothing                 -                                 none
//
// Shown, the highlight is off. Hidden (returned to the pool or hidden with its parent)
// it forgets its card and wiring and empties itself, so a reused widget starts clean.
// A widget of a list is named "Manager<Id>" while it shows a card, so tests find it.
class ManagerCardPrefab : public Platform::Behaviour {
 public:
  using Card = std::shared_ptr<Core::ManagerModel>;

  // The name of a widget that shows no card.
  static constexpr const char* kIdleName = "ManagerCard";

  Platform::Label* managerName = nullptr;
  Platform::Label* rarity = nullptr;
  Platform::Image* managePortrait = nullptr;
  Platform::Label* skillOne = nullptr;
  Platform::Label* skillTwo = nullptr;
  Platform::Label* skillThree = nullptr;
  Platform::Button* button = nullptr;
  Platform::GameObject* selectedPanel = nullptr;
  Platform::GameObject* rareCardGlow = nullptr;
  Platform::GameObject* legendaryCardGlow = nullptr;
  std::array<Platform::GameObject*, 5> stars{};  // starOne to starFive
  Card managerModel;
  // Whether the widget takes its card's name (a list's widgets; not the reveal's one).
  bool namedAfterCard = true;

  ManagerCardPrefab* Setup(const Card& manager);
  ManagerCardPrefab* SetupSell(const Card& manager);
  ManagerCardPrefab* SetupMerge(const Card& manager);
  ManagerCardPrefab* SetupNoButton(const Card& manager);
  ManagerCardPrefab* SetupPreview(const Card& manager);

  // Toggles the highlight when `model` is this widget's own card (the same record).
  void HighlightThisManager(const Card& model);
  // Switches the highlight on or off (a panel that shows its picks again).
  void SetHighlighted(bool on);
  bool IsHighlighted() const;
  // The card's Id; 0 without a card.
  std::int32_t GetManagerId() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Forgets the earlier mode's wiring and stores the card.
  void Adopt(const Card& manager);
  void Fill();

  Platform::Subscription tap_;
  Platform::Subscription highlight_;
};

}  // namespace Managers
