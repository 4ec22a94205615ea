#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/ManagerCardsModel.h"
#include "managers/IManagerRevealScreen.h"
#include "managers/ManagerBaseDataSO.h"
#include "managers/ManagersState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Routine.h"

namespace Managers {

// The main scene's card controller: it owns every operation that changes the card
// collection (the save's ManagerCardsModel, changed in place; the next save writes
// it). One per scene, reached through Instance.
//
// - Awake: registers as Instance and subscribes the equip toggle to ManagerSelected.
// - Start: adopts the live save's collection, repairs what a damaged save may hold
//   (see RepairCollection) and rebuilds the game-wide effects.
// - OnDestroy: clears Instance and the subscription.
//
// Cards are found by identity (the same record); FindManagerById finds the record
// that a screen shows by its Id. Operations that may be refused return whether they
// happened and change nothing when refused. Main thread only.
class ManagerController : public Platform::Behaviour {
 public:
  using ManagerModel = Core::ManagerModel;
  using ManagerCardsModel = Core::ManagerCardsModel;
  using Card = std::shared_ptr<ManagerModel>;
  using CardList = std::vector<Card>;

  static inline ManagerController*& Instance = managersState.controller;

  // Gems a star pays when a card is sold.
  static constexpr std::int32_t gemsPerStarSale = 8;
  // Gem prices of the three tier draws (the draw pop-up takes them).
  static constexpr double LowManagerPrice = 25;
  static constexpr double MidManagerPrice = 200;
  static constexpr double HighManagerPrice = 400;

  static const std::array<std::string_view, 32> MaleNames;
  static const std::array<std::string_view, 34> FemaleNames;

  // The content asset (content/managers.json), set by the scene builder.
  Managers::ManagerBaseDataSO managerBaseDataSO;
  // The live collection, adopted from the save at Start; null before.
  std::shared_ptr<ManagerCardsModel> managerCards;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Tier draws. The caller has taken the price. Each builds a card (GenerateNewManager
  // with 1 or 2, 3 or 4, 4 or 5 stars), appends it to the owned cards, raises
  // ManagerPurchased, shows the reveal and returns the card (null with no collection).
  Card LowManagerPurchase();
  Card MidManagerPurchase();
  Card HighManagerPurchase();

  // Draws the rarity (3 % Legendary, 9 % Rare), applies the first-card rule (an empty
  // collection gives at least 2 stars and at least Rare) and builds the card. Does
  // not add it.
  Card GenerateNewManager(std::int32_t starLevel);
  // Builds a card of these stars and rarity: gender, name, portrait, the next Id,
  // then one ability (Common), two (Rare) or three (Legendary), all different. Does
  // not add it.
  Card GenerateNewManager(std::int32_t starLevel, Core::ManagerRarity rarity);
  Card GenerateRareManager(std::int32_t starLevel);
  Card GenerateLegendaryManager(std::int32_t starLevel);
  void AddNewManagerToUnEquipped(const Card& manager);
  // Removes the card from the owned cards; false when it is not there.
  bool RemoveManagerFromUnEquipped(const Card& manager);

  // The equip toggle (handler of ManagerSelected). An equipped card moves to the end
  // of the owned cards (ManagerUnequipped); an owned card moves to the end of the
  // equipped cards when a slot is free (ManagerEquipped). Either move rebuilds the
  // effects before its event. False, with nothing changed, for a card that is in
  // neither list or when every slot is taken.
  bool ManagerSelected_Event(const Card& manager);
  bool CanEquipManager() const;
  // Stops the running effect rebuild (every routine of the controller) and starts a
  // new one over the equipped cards.
  void UpdateManagerGameWideEffects();

  // The price of the next slot: GemCostPerCardSlot x (CurrentCardSlots + 1).
  double GetManagerSlotCost() const;
  // Takes the price and adds a slot (ManagerSlotPurchased); false, with nothing
  // changed, when the gems do not cover it.
  bool BuyNewManagerSlot();

  // Merges three owned cards of the same stars and rarity, below MaxStarLevel, into
  // the first: the other two are removed, the first gets its merge result, and
  // ManagerMerged is raised. False, with nothing changed, unless the three are set,
  // different, all owned and not equipped, and match.
  bool MergeManagers(const Card& first, const Card& second, const Card& third);
  // The merge result on the kept card: one draw r; r > 0.98 lifts Rare to Legendary
  // (third ability), else r > 0.95 lifts Common to Rare (second ability); one more
  // star; the reveal.
  void GetMergeManager(const Card& manager);

  // Sells the listed cards that are owned and not equipped, in list order, each for
  // its stars x 8 gems (one grant each); skips the others. Then empties the list and
  // raises UpdateManagerShown. Returns the gems paid.
  std::int64_t SellManager(CardList& managerList);
  // The gems that SellManager pays for the list: stars x 8 over the listed cards it
  // sells (owned and not equipped, each once), saturating at the 32-bit limit.
  std::int32_t GetValueOfManagersToSell(const CardList& selectedManagers) const;

  // Draws a card of `level` stars as GenerateNewManager does, appends it and shows the
  // reveal; raises ManagerPurchased as a tier draw does, so that open card screens list
  // it and keep their selection. Returns the card (null with no collection).
  Card DailyRewardManager(std::int32_t level);

  // The sprite name of the portrait with this key, or null when the set has none.
  const std::string* GetManagerImage(bool male, std::int32_t id) const;
  // A portrait key drawn from 1 to n - 1 for a set of n portraits (0 without drawing
  // when the set has fewer than two).
  std::int32_t GetNewManagerImage(bool isMale) const;
  // The value per star of the kind; 0 when the content has none.
  float GetAbilityLevelPerStar(Core::AbilityType abilityType) const;
  std::int32_t GetMaxStarLevel() const { return managerBaseDataSO.MaxStarLevel; }
  static std::string GetMaleName();
  static std::string GetFemaleName();

  // The owned or equipped card with this Id, or null.
  Card FindManagerById(std::int32_t id) const;
  bool IsEquipped(const Card& manager) const;
  bool IsUnequipped(const Card& manager) const;

  // Mends what a damaged or edited save may hold, keeping every card: empty entries
  // are dropped, stars are brought into 1..5, the
  // slots to at least 1, equipped cards beyond the slots go to the end of the owned
  // cards, duplicate Ids get new ones and the Id counter is moved past every Id.
  // Returns one line per kind of repair made (empty for a sound collection).
  static std::vector<std::string> RepairCollection(ManagerCardsModel& cards);

  static void ResetStatics();

 private:
  Card TierPurchase(std::int32_t starLevel);
  void ShowReveal(const Card& manager) const;
  std::int32_t TakeNextId();

  Platform::Subscription selectedSubscription_;
};

}  // namespace Managers
