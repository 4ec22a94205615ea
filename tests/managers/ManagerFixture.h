#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"
#include "managers/ManagerController.h"
#include "managers/Ports.h"
#include "managers/scripts/ManagerEvents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "support/Ports.h"

namespace ManagerTest {

using Core::AbilityType;
using Core::EventsController;
using Core::ManagerRarity;
using Core::SaveGameController;
using Managers::GameWideManagerEffects;
using Managers::ManagerBaseDataSO;
using Managers::ManagerController;
using Managers::ManagerEvents;
using Card = ManagerController::Card;
using CardList = ManagerController::CardList;

constexpr double kFrame = 1.0 / 64.0;

// Content with round numbers: armor 0.1 a star, max heat 0.04 a star, 2 heat levels and
// 1 speed level a star, every other kind 0.05; nine portraits a gender (keys 0 to 8).
inline ManagerBaseDataSO TestData() {
  ManagerBaseDataSO data;
  for (int k = 1; k <= Core::kAbilityTypeLast; ++k) {
    data.AbilityLevelPerStar[static_cast<AbilityType>(k)] = k <= 10 ? 0.05f : 1.0f;
  }
  data.AbilityLevelPerStar[AbilityType::IncreaseArmorPercent] = 0.1f;
  data.AbilityLevelPerStar[AbilityType::IncreaseMaxHeatPercent] = 0.04f;
  data.AbilityLevelPerStar[AbilityType::PlusMaxHeat] = 2.0f;
  for (int key = 0; key <= 8; ++key) {
    data.MaleManagerImages[key] = "manager/male/" + std::to_string(key);
    data.FemaleManagerImages[key] = "manager/female/" + std::to_string(key);
  }
  return data;
}

// The reveal panel, recorded.
class RecordingReveal : public Managers::IManagerRevealScreen {
 public:
  void ShowNewManager(const Card& manager) override { shown.push_back(manager); }
  std::vector<Card> shown;
};

// A fresh save with the card controller started over it (one frame run), a scripted
// random source (every draw must be queued) and every card event and gem change
// written to `log` ("Purchased 3", "Merged", "Gems 124", ...).
class ManagerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
    random = Platform::Random::Install(std::make_unique<Platform::ScriptedRandom>());
    reveal = std::make_shared<RecordingReveal>();
    TestSupport::SetPort(&Managers::Ports::revealScreen, reveal);
    Subscribe();
    StartController(TestData());
  }
  void TearDown() override { SaveGameController::savedGame.reset(); }

  void StartController(ManagerBaseDataSO data) {
    controller =
        Platform::GameObject::Create("ManagerController")->AddComponent<ManagerController>();
    controller->managerBaseDataSO = std::move(data);
    Frame();
  }

  static void Frame(int count = 1) { Platform::Engine::RunFrames(count, kFrame); }
  ManagerController::ManagerCardsModel& cards() { return *controller->managerCards; }

  // A card put straight into the collection (no draws), with the next Id.
  Card AddCard(std::int32_t stars, ManagerRarity rarity, AbilityType one,
               AbilityType two = AbilityType::NONE, AbilityType three = AbilityType::NONE,
               bool equipped = false) {
    auto card = std::make_shared<ManagerController::ManagerModel>();
    card->Id = cards().CurrentManagerIdCounter++;
    card->ManagerName = "Test";
    card->StarLevel = stars;
    card->Rarity = rarity;
    card->AbilityOne = one;
    card->AbilityTwo = two;
    card->AbilityThree = three;
    (equipped ? cards().AssignedCards : cards().UnassignedCards).push_back(card);
    return card;
  }
  Card AddCommon(std::int32_t stars) {
    return AddCard(stars, ManagerRarity::Common, AbilityType::PlusArmor);
  }

  // Queues the draws of a build after the rarity: gender, name index, portrait key and
  // the ability indices (one per ability the rarity has).
  void QueueBuild(double gender, int name, int portrait, std::vector<int> abilities) {
    random->Push(gender);
    random->Push(name);
    random->Push(portrait);
    for (int index : abilities) random->Push(index);
  }

  static float Above(float value) { return std::nextafter(value, 200.0f); }

  Platform::ScriptedRandom* random = nullptr;
  std::shared_ptr<RecordingReveal> reveal;
  ManagerController* controller = nullptr;
  std::vector<std::string> log;

 private:
  void Subscribe() {
    auto card = [this](const char* name) {
      return
          [this, name](Card c) { log.push_back(std::string(name) + " " + std::to_string(c->Id)); };
    };
    auto plain = [this](const char* name) { return [this, name] { log.push_back(name); }; };
    subscriptions.push_back(ManagerEvents::ManagerPurchased.Subscribe(card("Purchased")));
    subscriptions.push_back(ManagerEvents::ManagerEquipped.Subscribe(card("Equipped")));
    subscriptions.push_back(ManagerEvents::ManagerUnequipped.Subscribe(card("Unequipped")));
    subscriptions.push_back(ManagerEvents::ManagerSlotPurchased.Subscribe(plain("SlotPurchased")));
    subscriptions.push_back(ManagerEvents::ManagerMerged.Subscribe(plain("Merged")));
    subscriptions.push_back(ManagerEvents::UpdateManagerShown.Subscribe(plain("Shown")));
    subscriptions.push_back(EventsController::GemsChanged.Subscribe([this] {
      log.push_back("Gems " +
                    std::to_string(static_cast<long long>(SaveGameController::GetGems())));
    }));
  }
  std::vector<Platform::Subscription> subscriptions;
};

}  // namespace ManagerTest
