#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/StaticRegistry.h"
#include "round/PersonnelPrefab.h"
#include "round/Ports.h"
#include "round/RecordingRoundScoreSink.h"
#include "round/RecordingRoundScreens.h"
#include "round/RoundContent.h"
#include "round/RoundController.h"
#include "round/RoundObjects.h"
#include "support/Ports.h"

namespace RoundTest {

using Core::EventsController;
using Core::SaveGameController;
using Round::PersonnelPrefab;

// Frame time where time boundaries are asserted: exact in binary, 64 frames a second.
constexpr double kFrame = 1.0 / 64.0;

// A small map: workers appear at the origin, walk down to the supply point at
// (0, -2) and up to the reactor drop-off at (0, 2); one radiation box covers the
// supply point.
inline Round::RoundContent TestMap() {
  return Round::RoundContent::Parse(R"({
    "spawnPoint": [0, 0], "reactor": [0, 3],
    "routes": [{"FirstPickup": [0, -1], "SupplyPickup": [0, -2], "ReactorDropoff": [0, 2]},
               {"FirstPickup": [1, -1], "SupplyPickup": [1, -2], "ReactorDropoff": [1, 2]},
               {"FirstPickup": [2, -1], "SupplyPickup": [2, -2], "ReactorDropoff": [2, 2]}],
    "radiationAreas": [{"name": "Spill", "box": {"center": [1, -2], "size": [4, 1]}}],
    "pickupArea": {"center": [0, 0], "size": [4, 2]}
  })",
                                    "test map");
}

// A map whose only radiation area is far off the route: workers live as long as the
// reactor does.
inline Round::RoundContent SafeMap() {
  return Round::RoundContent::Parse(R"({
    "spawnPoint": [0, 0], "reactor": [0, 3],
    "routes": [{"FirstPickup": [0, 0.5], "SupplyPickup": [0, 0.5], "ReactorDropoff": [0, 1.5]}],
    "radiationAreas": [{"name": "Far", "box": {"center": [50, 50], "size": [1, 1]}}],
    "pickupArea": {"center": [0, 0], "size": [4, 2]}
  })",
                                    "safe map");
}

// A fresh save with the manager effects at their bases (else the maximum heat is 0),
// a seeded random source, recording score sink and screens, and the round's objects
// built from `content`. The first frame has run, so the controller has subscribed.
class RoundFixture : public ::testing::Test {
 protected:
  void Build(const Round::RoundContent& content, std::uint64_t seed = 1) {
    // One round controller at a time: a second build starts from a clean process.
    if (map) Platform::StaticRegistry::ResetAll();
    SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
    Managers::GameWideManagerEffects::SetBases();
    Platform::Random::InitState(seed);
    scores = std::make_shared<Round::RecordingRoundScoreSink>();
    screens = std::make_shared<Round::RecordingRoundScreens>();
    TestSupport::SetPort(&Round::Ports::scoreSink, scores);
    TestSupport::SetPort(&Round::Ports::screens, screens);
    map = Platform::GameObject::Create("Map");
    objects = Round::BuildRoundObjects(map, content);
    round = objects.roundController;
    Platform::Engine::RunFrame(kFrame);
  }
  void SetUp() override { Build(TestMap()); }
  void TearDown() override { SaveGameController::savedGame.reset(); }

  static void Frames(int count) { Platform::Engine::RunFrames(count, kFrame); }
  PersonnelPrefab* Worker(std::size_t i) const { return round->spawnedPersonnel.at(i); }

  Platform::GameObject* map = nullptr;
  Round::RoundObjects objects;
  Round::RoundController* round = nullptr;
  std::shared_ptr<Round::RecordingRoundScoreSink> scores;
  std::shared_ptr<Round::RecordingRoundScreens> screens;
};

}  // namespace RoundTest
