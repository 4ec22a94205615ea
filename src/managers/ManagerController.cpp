/*
 * Keeps the player's manager cards and carries out draws, equipping, merges, sales and the repair
 * of a loaded collection. Cards are shared pointers in two lists, equipped and unequipped, and
 * ownership is judged by pointer, so an equal copy of a card does not count as owned. Start takes
 * the collection from the save and repairs it before the first effect rebuild; without a
 * collection, draws, equips, merges and sales do nothing. Changes to the equipped list restart the
 * rebuild, and events are fired after the lists have changed.
 */
#include "managers/ManagerController.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "core/gems/GemController.h"
#include "core/save/SaveGameController.h"
#include "core/utilities/RandomEnum.h"
#include "managers/GameWideManagerEffects.h"
#include "managers/ManagerExtensions.h"
#include "managers/Ports.h"
#include "managers/scripts/ManagerEvents.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Managers {

using Core::AbilityType;
using Core::GemController;
using Core::ManagerRarity;

// The count is part of the type: with fewer names than declared, the remaining entries would be
// empty and could still be drawn.
const std::array<std::string_view, 32> ManagerController::MaleNames = {
    "Ivan",    "Lukas",   "Manuel",  "Oliver", "Henry",       "Don",     "Maurice", "Andrew",
    "Jared",   "Angel",   "Tristan", "Darius", "Luther",      "Lyle",    "Mark",    "Lester",
    "Rex",     "William", "Charles", "Donald", "Christopher", "Jalen",   "Alfred",  "Samuel",
    "Anthony", "Phillip", "Arnold",  "Eddie",  "Drew",        "Darrell", "Scott",   "Hayden"};

const std::array<std::string_view, 34> ManagerController::FemaleNames = {
    "Anna",     "Amalia",  "Anastasia", "Tatiana",  "Ladislava", "Stanimira", "Kresimira",
    "Varvara",  "Blaga",   "Alexi",     "Vlatka",   "Lidka",     "Sobeska",   "Draga",
    "Hazel",    "Ruth",    "Gail",      "Lynne",    "Dolores",   "Amy",       "Barbara",
    "Kristine", "Katelyn", "Mariah",    "Madeline", "Adeline",   "Geneva",    "Ruby",
    "Melanie",  "Joan",    "Adrienne",  "Caroline", "Cassandra", "Julia"};

namespace {

// A null card is never held, even if the list has a null entry.
bool Holds(const ManagerController::CardList& list, const ManagerController::Card& card) {
  return card && std::find(list.begin(), list.end(), card) != list.end();
}

bool Remove(ManagerController::CardList& list, const ManagerController::Card& card) {
  auto it = std::find(list.begin(), list.end(), card);
  if (!card || it == list.end()) return false;
  // Erasing shifts the later entries, so a caller whose `card` refers into this list sees another
  // card, or none, through it afterwards. Callers that go on using the card hold a copy.
  list.erase(it);
  return true;
}

// Gives the cards the Ids 1, 2, ... in list order (equipped first) and the counter the
// next one.
void Renumber(ManagerController::ManagerCardsModel& cards) {
  // Two equipped and three unequipped cards get 1 to 5, and the counter becomes 6. Entries must
  // not be null; RepairCollection drops those before it calls this.
  std::int32_t id = 1;
  for (auto* list : {&cards.AssignedCards, &cards.UnassignedCards}) {
    for (const auto& card : *list) card->Id = id++;
  }
  cards.CurrentManagerIdCounter = id;
}

}  // namespace

void ManagerController::Awake() {
  Instance = this;
  // The callback captures `this`, so the subscription must end before the object does; OnDestroy
  // resets it.
  selectedSubscription_ =
      ManagerEvents::ManagerSelected.Subscribe([this](Card card) { ManagerSelected_Event(card); });
}

void ManagerController::Start() {
  auto& save = Core::SaveGameController::savedGame;
  if (save) {
    // A save without a card record gets one, and the pointer is shared, so later changes to the
    // cards are changes to the save. With no save at all, the collection belongs to this
    // controller alone.
    if (!save->Manager) save->Manager = std::make_shared<ManagerCardsModel>();
    managerCards = save->Manager;
  } else {
    managerCards = std::make_shared<ManagerCardsModel>();
  }
  // Repair comes before the rebuild, which reads the star counts and the equipped list that a
  // repair may change.
  for (const std::string& repair : RepairCollection(*managerCards)) {
    Platform::Debug::LogWarning("Manager cards in the save: " + repair);
  }
  UpdateManagerGameWideEffects();
}

void ManagerController::OnDestroy() {
  selectedSubscription_.Reset();
  // Another controller may have taken over Instance in its own Awake; that pointer must survive
  // this one's end.
  if (Instance == this) Instance = nullptr;
}

// ---------------------------------------------------------------------------------------
// Draws.

ManagerController::Card ManagerController::TierPurchase(std::int32_t starLevel) {
  // The card joins the collection before the event, so listeners already find it among the
  // unequipped cards. It must be generated before it is added, because the first-card rule looks
  // at an empty collection.
  Card manager = GenerateNewManager(starLevel);
  AddNewManagerToUnEquipped(manager);
  ManagerEvents::FireManagerPurchased(manager);
  ShowReveal(manager);
  return manager;
}

// The upper star count when one float draw on [0, 1] is above the tier's threshold,
// compared in single precision.
ManagerController::Card ManagerController::LowManagerPurchase() {
  if (!managerCards) return nullptr;
  // The comparison is strict: a draw of 0.90 gives 2 stars, while 0.88f itself gives 1.
  return TierPurchase(Platform::Random::Range(0.0f, 1.0f) > 0.88f ? 2 : 1);
}

ManagerController::Card ManagerController::MidManagerPurchase() {
  if (!managerCards) return nullptr;
  // A draw of 0.95 gives 4 stars, 0.50 gives 3.
  return TierPurchase(Platform::Random::Range(0.0f, 1.0f) > 0.93f ? 4 : 3);
}

ManagerController::Card ManagerController::HighManagerPurchase() {
  if (!managerCards) return nullptr;
  // A draw of 0.98 gives 5 stars, 0.97f itself gives 4.
  return TierPurchase(Platform::Random::Range(0.0f, 1.0f) > 0.97f ? 5 : 4);
}

ManagerController::Card ManagerController::GenerateNewManager(std::int32_t starLevel) {
  // 98 gives Legendary, 90 gives Rare, and 88 or less gives Common.
  const float r2 = Platform::Random::Range(0.0f, 100.0f);
  ManagerRarity rarity = r2 > 97.0f   ? ManagerRarity::Legendary
                         : r2 > 88.0f ? ManagerRarity::Rare
                                      : ManagerRarity::Common;
  if (!managerCards || managerCards->TotalCards() == 0) {
    // The first card of a collection: at least 2 stars and at least Rare.
    starLevel = std::max(starLevel, 2);
    // Legendary stays as drawn. The overload that is given a rarity skips this rule, so
    // GenerateRareManager and GenerateLegendaryManager keep the star count they are passed.
    if (rarity == ManagerRarity::Common) rarity = ManagerRarity::Rare;
  }
  return GenerateNewManager(starLevel, rarity);
}

ManagerController::Card ManagerController::GenerateNewManager(std::int32_t starLevel,
                                                              ManagerRarity rarity) {
  auto manager = std::make_shared<ManagerModel>();
  manager->isMale = Platform::Random::Range(0.0f, 1.0f) > 0.5f;
  manager->ManagerName = manager->isMale ? GetMaleName() : GetFemaleName();
  manager->ImageId = GetNewManagerImage(manager->isMale);
  manager->StarLevel = starLevel;
  // The Id is used up even if the caller never adds the card, so Ids may have gaps.
  manager->Id = TakeNextId();
  manager->Rarity = rarity;
  // The number of abilities follows the rarity: one for Common, two for Rare, three for Legendary.
  // Each further draw excludes the earlier ones, so a card does not hold the same ability twice.
  manager->AbilityOne = RandomEnum<AbilityType>::Get();
  if (rarity == ManagerRarity::Rare || rarity == ManagerRarity::Legendary) {
    manager->AbilityTwo = RandomEnum<AbilityType>::Get({manager->AbilityOne});
  }
  if (rarity == ManagerRarity::Legendary) {
    manager->AbilityThree =
        RandomEnum<AbilityType>::Get({manager->AbilityOne, manager->AbilityTwo});
  }
  return manager;
}

std::int32_t ManagerController::TakeNextId() {
  if (!managerCards) return 0;
  // Only an edited save brings the counter this far: number the cards afresh rather
  // than run past the largest Id.
  if (managerCards->CurrentManagerIdCounter == std::numeric_limits<std::int32_t>::max()) {
    Renumber(*managerCards);
  }
  // Hands out the current value and leaves the counter on the next free Id, which keeps the
  // counter above the Ids given so far.
  return managerCards->CurrentManagerIdCounter++;
}

ManagerController::Card ManagerController::GenerateRareManager(std::int32_t starLevel) {
  return GenerateNewManager(starLevel, ManagerRarity::Rare);
}

ManagerController::Card ManagerController::GenerateLegendaryManager(std::int32_t starLevel) {
  return GenerateNewManager(starLevel, ManagerRarity::Legendary);
}

void ManagerController::AddNewManagerToUnEquipped(const Card& manager) {
  // A card already in either list is not added again, so one card cannot be equipped and
  // unequipped at once or be sold twice.
  if (!managerCards || !manager || IsEquipped(manager) || IsUnequipped(manager)) return;
  managerCards->UnassignedCards.push_back(manager);
}

bool ManagerController::RemoveManagerFromUnEquipped(const Card& manager) {
  return managerCards && Remove(managerCards->UnassignedCards, manager);
}

ManagerController::Card ManagerController::DailyRewardManager(std::int32_t level) {
  if (!managerCards) return nullptr;
  Card manager = GenerateNewManager(level);
  AddNewManagerToUnEquipped(manager);
  // Announced as a drawn card is: the open card screens add it and keep their
  // selection (the event of a finished sale would close the sell panel).
  ManagerEvents::FireManagerPurchased(manager);
  ShowReveal(manager);
  return manager;
}

void ManagerController::ShowReveal(const Card& manager) const {
  Ports::Current().revealScreen->ShowNewManager(manager);
}

std::string ManagerController::GetMaleName() {
  // The upper bound of the whole-number Range is exclusive, so the last index drawn is 31.
  return std::string(
      MaleNames[static_cast<std::size_t>(Platform::Random::Range(0, int(MaleNames.size())))]);
}

std::string ManagerController::GetFemaleName() {
  return std::string(
      FemaleNames[static_cast<std::size_t>(Platform::Random::Range(0, int(FemaleNames.size())))]);
}

std::int32_t ManagerController::GetNewManagerImage(bool isMale) const {
  const auto& set =
      isMale ? managerBaseDataSO.MaleManagerImages : managerBaseDataSO.FemaleManagerImages;
  const int n = static_cast<int>(set.size());
  // With fewer than two portraits there is no key from 1 to draw, so the neutral key 0 is used.
  // With five portraits the draw gives 1 to 4.
  if (n < 2) return 0;
  return Platform::Random::Range(1, n);
}

const std::string* ManagerController::GetManagerImage(bool male, std::int32_t id) const {
  const auto& set =
      male ? managerBaseDataSO.MaleManagerImages : managerBaseDataSO.FemaleManagerImages;
  auto it = set.find(id);
  // Points into the content's own map, so it holds only as long as that content stays in place.
  // Null means the set has no such key.
  return it == set.end() ? nullptr : &it->second;
}

float ManagerController::GetAbilityLevelPerStar(AbilityType abilityType) const {
  auto it = managerBaseDataSO.AbilityLevelPerStar.find(abilityType);
  // 0 makes an unknown kind add nothing, whatever the stars.
  return it == managerBaseDataSO.AbilityLevelPerStar.end() ? 0.0f : it->second;
}

// ---------------------------------------------------------------------------------------
// Equipping and slots.

bool ManagerController::IsEquipped(const Card& manager) const {
  return managerCards && Holds(managerCards->AssignedCards, manager);
}

bool ManagerController::IsUnequipped(const Card& manager) const {
  return managerCards && Holds(managerCards->UnassignedCards, manager);
}

ManagerController::Card ManagerController::FindManagerById(std::int32_t id) const {
  if (!managerCards) return nullptr;
  // Equipped cards are searched first. Ids are unique after the repair, so the order matters just
  // for a collection that still has duplicates.
  for (const auto* list : {&managerCards->AssignedCards, &managerCards->UnassignedCards}) {
    for (const auto& card : *list) {
      if (card && card->Id == id) return card;
    }
  }
  return nullptr;
}

bool ManagerController::CanEquipManager() const {
  return managerCards && managerCards->TotalAssignedCards() < managerCards->CurrentCardSlots;
}

bool ManagerController::ManagerSelected_Event(const Card& manager) {
  if (!managerCards || !manager) return false;
  const Card card = manager;  // the caller's reference may be a list entry that moves
  // Selecting toggles a card. Unequipping is tried first and needs no free slot; with 2 slots and
  // 2 equipped cards, a third card is refused but either equipped one can still come off.
  if (Remove(managerCards->AssignedCards, card)) {
    managerCards->UnassignedCards.push_back(card);
    UpdateManagerGameWideEffects();
    ManagerEvents::FireManagerUnequipped(card);
    return true;
  }
  if (!CanEquipManager()) return false;
  // Only an owned card moves: a stale card from a screen must not appear from nowhere.
  if (!Remove(managerCards->UnassignedCards, card)) return false;
  managerCards->AssignedCards.push_back(card);
  UpdateManagerGameWideEffects();
  ManagerEvents::FireManagerEquipped(card);
  return true;
}

void ManagerController::UpdateManagerGameWideEffects() {
  // A rebuild still waiting between cards would go on adding its remaining ones on top of the new
  // bases and count them twice.
  StopAllCoroutines();
  StartCoroutine(GameWideManagerEffects::CalculateGameWideEffects(
      managerCards ? &managerCards->AssignedCards : nullptr));
}

double ManagerController::GetManagerSlotCost() const {
  // Without a collection the price is that of the second slot: at a base of 100, 100 x (1 + 1) =
  // 200. Three slots give 400.
  const std::int64_t slots = managerCards ? managerCards->CurrentCardSlots : 1;
  // In 64 bits: an edited slot count cannot wrap the price round to a negative one.
  return static_cast<double>(static_cast<std::int64_t>(managerBaseDataSO.GemCostPerCardSlot) *
                             (slots + 1));
}

bool ManagerController::BuyNewManagerSlot() {
  // Tested before the gems are taken, since the increment below would overflow at this count.
  if (!managerCards || managerCards->CurrentCardSlots == std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  // Payment comes first: if it is refused, the slot count stays as it was and no event is fired.
  if (!GemController::TakeFromGems(GetManagerSlotCost())) return false;
  ++managerCards->CurrentCardSlots;
  ManagerEvents::FireManagerSlotPurchased();
  return true;
}

// ---------------------------------------------------------------------------------------
// Merging and selling.

bool ManagerController::MergeManagers(const Card& first, const Card& second, const Card& third) {
  if (!managerCards || !first || !second || !third) return false;
  // Three different cards are needed, otherwise one card passed three times would equal itself and
  // gain a star for nothing.
  if (first == second || first == third || second == third) return false;
  // Equipped cards cannot be merged, so a merge leaves the equipped list alone and needs no effect
  // rebuild.
  if (!IsUnequipped(first) || !IsUnequipped(second) || !IsUnequipped(third)) return false;
  if (!(first->StarLevel < GetMaxStarLevel())) return false;
  if (!ManagerExtensions::AreManagersEqual(*first, *second) ||
      !ManagerExtensions::AreManagersEqual(*first, *third)) {
    return false;
  }
  // Copies, because the arguments may refer to entries of the list that the two removals shift.
  const Card kept = first, gone1 = second, gone2 = third;
  Remove(managerCards->UnassignedCards, gone1);
  Remove(managerCards->UnassignedCards, gone2);
  // The first card is upgraded in place and keeps its Id, name, portrait and position among the
  // unequipped cards, apart from the shift.
  GetMergeManager(kept);
  ManagerEvents::FireManagerMerged();
  return true;
}

void ManagerController::GetMergeManager(const Card& manager) {
  if (!manager) return;
  const double r = static_cast<double>(Platform::Random::Range(0.0f, 1.0f));
  // Legendary is tested before Rare so that a card climbs one rarity per merge. With r = 0.99 a
  // Common card fails this test and becomes Rare below; in the other order it would go on to
  // Legendary at once. A Rare card with r = 0.96 stays Rare.
  if (r > 0.98 && manager->Rarity == ManagerRarity::Rare) {
    manager->Rarity = ManagerRarity::Legendary;
    manager->AbilityThree =
        RandomEnum<AbilityType>::Get({manager->AbilityOne, manager->AbilityTwo});
  }
  if (r > 0.95 && manager->Rarity == ManagerRarity::Common) {
    manager->Rarity = ManagerRarity::Rare;
    manager->AbilityTwo = RandomEnum<AbilityType>::Get({manager->AbilityOne});
  }
  // MergeManagers has already checked that the card is below the largest star count.
  ++manager->StarLevel;
  ShowReveal(manager);
}

std::int64_t ManagerController::SellManager(CardList& managerList) {
  if (!managerCards) return 0;
  // The list may be one the sale changes (or the owned cards themselves): walk a copy.
  const CardList listed = managerList;
  std::int64_t paid = 0;
  for (const Card& card : listed) {
    // Removal doubles as the ownership check: equipped cards, cards no longer owned and the second
    // listing of a card fail it and pay nothing.
    if (!Remove(managerCards->UnassignedCards, card)) continue;
    const double gems = static_cast<double>(card->StarLevel) * gemsPerStarSale;
    // The returned sum counts just the amounts that AddToGems accepted.
    if (GemController::AddToGems(gems)) paid += static_cast<std::int64_t>(gems);
  }
  managerList.clear();
  ManagerEvents::FireUpdateManagerShown();
  return paid;
}

std::int32_t ManagerController::GetValueOfManagersToSell(const CardList& selectedManagers) const {
  // What the sale pays, so that the value the sell panel shows is what the player gets:
  // equipped cards, cards no longer owned and a card listed twice pay nothing more.
  std::int64_t value = 0;
  for (auto it = selectedManagers.begin(); it != selectedManagers.end(); ++it) {
    const Card& card = *it;
    // Searches the entries before this one for the same card: in A, B, A the last A finds the
    // first and is skipped.
    if (!IsUnequipped(card) || std::find(selectedManagers.begin(), it, card) != it) continue;
    value += static_cast<std::int64_t>(card->StarLevel) * gemsPerStarSale;
  }
  // Summed in 64 bits and clamped before narrowing, so a huge sum shows the largest 32-bit value
  // instead of wrapping.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// ---------------------------------------------------------------------------------------
// Repairing a loaded collection.

std::vector<std::string> ManagerController::RepairCollection(ManagerCardsModel& cards) {
  std::vector<std::string> repairs;
  auto note = [&repairs](const char* text) { repairs.emplace_back(text); };
  // Pointers to the lists, not copies, so the loops below change the collection itself. Equipped
  // cards come first in each walk.
  const auto lists = {&cards.AssignedCards, &cards.UnassignedCards};

  std::size_t empty = 0;
  // Must come first, since the later steps dereference each entry without a null test.
  for (auto* list : lists) empty += std::erase(*list, nullptr);
  if (empty > 0) note("empty entries dropped");

  bool starsMended = false;
  for (auto* list : lists) {
    for (const Card& card : *list) {
      // 0 stars become 1 and 9 become 5. The bound is the fixed kMostStars, not the content's
      // MaxStarLevel, so a lower merge limit takes no stars away.
      const std::int32_t stars =
          std::clamp<std::int32_t>(card->StarLevel, 1, Managers::ManagerBaseDataSO::kMostStars);
      starsMended = starsMended || stars != card->StarLevel;
      card->StarLevel = stars;
    }
  }
  if (starsMended) note("stars brought into 1 to 5");

  // Raised before the overflow test below, which uses the slot count as an offset into the
  // equipped list; a negative one would point before its start.
  if (cards.CurrentCardSlots < 1) {
    note("card slots raised to 1");
    cards.CurrentCardSlots = 1;
  }
  if (cards.TotalAssignedCards() > cards.CurrentCardSlots) {
    note("equipped cards beyond the slots moved to the owned cards");
    // With 2 slots and 4 equipped cards the first two stay and the others go to the end of the
    // unequipped list. They are copied before they are erased, so no card is lost.
    const auto keep = static_cast<std::ptrdiff_t>(cards.CurrentCardSlots);
    cards.UnassignedCards.insert(cards.UnassignedCards.end(), cards.AssignedCards.begin() + keep,
                                 cards.AssignedCards.end());
    cards.AssignedCards.erase(cards.AssignedCards.begin() + keep, cards.AssignedCards.end());
  }

  // Ids: unique, and all below the counter, with room for the new Ids.
  std::int64_t largest = 0;
  std::set<std::int32_t> ids;
  bool duplicates = false;
  for (const auto* list : lists) {
    for (const Card& card : *list) {
      largest = std::max<std::int64_t>(largest, card->Id);
      duplicates = !ids.insert(card->Id).second || duplicates;
    }
  }
  // Ids 4 and 9 with a counter of 6 give 10; a counter already at 20 stays there. In 64 bits,
  // adding 1 to the largest Id cannot overflow.
  const std::int64_t next = std::max<std::int64_t>(largest + 1, cards.CurrentManagerIdCounter);
  // Each duplicate needs a new Id, and there are fewer duplicates than cards, so the card count is
  // a sufficient reserve. Renumbering also ends the duplicates, hence the early return.
  if (next + (duplicates ? cards.TotalCards() : 0) >= std::numeric_limits<std::int32_t>::max()) {
    note("cards numbered afresh (Ids at the 32-bit limit)");
    Renumber(cards);
    return repairs;
  }
  if (cards.CurrentManagerIdCounter < next) {
    note("Id counter moved past the largest Id");
    // Has to happen before duplicates are replaced, because their new Ids are drawn from this
    // counter.
    cards.CurrentManagerIdCounter = static_cast<std::int32_t>(next);
  }
  if (duplicates) {
    note("duplicate Ids replaced by new ones");
    std::set<std::int32_t> taken;
    for (auto* list : lists) {
      for (const Card& card : *list) {
        // The first holder keeps its Id, and equipped cards are met first. Ids 3, 3, 5 with a
        // counter of 6 become 3, 6, 5 and leave the counter at 7.
        if (!taken.insert(card->Id).second) card->Id = cards.CurrentManagerIdCounter++;
      }
    }
  }
  return repairs;
}

// Clears just the static pointer; an existing controller keeps its cards and its subscription
// until OnDestroy.
void ManagerController::ResetStatics() { Instance = nullptr; }

}  // namespace Managers
