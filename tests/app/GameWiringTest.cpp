/*
 * Checks that the game's start fills every port of App::GameWiring and that App::InstallWiring
 * refuses a wiring with gaps. The fixture builds the start's wiring without installing it; Refusal
 * then tries to install a copy and hands back the error text. What is in use afterwards is read
 * from Core::Ports::Current().
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BackendWiring.h"
#include "app/GameWiring.h"
#include "app/MainGameScene.h"
#include "app/PlayerServicesWiring.h"
#include "core/save/ICloudSaveService.h"
#include "platform/storage/DataFolder.h"
#include "support/FakeBackend.h"
#include "support/TemporaryFolder.h"

namespace {

using App::GameWiring;
using Names = std::vector<std::string>;

// The ports as the game's start fills them (App::RegisterGame), over a fake backend.
class GameWiringTest : public ::testing::Test {
 protected:
  // Comes before any wiring, because the player services keep files in the data folder.
  void SetUp() override { Platform::DataFolder::Set(folder.Path()); }

  // Follows the start's wiring steps but with a fake backend and no notification display. The
  // result is only filled in, not yet installed.
  GameWiring GameStart() {
    GameWiring wiring;
    App::WireBackend(wiring, std::make_shared<TestSupport::FakeBackend>(),
                     {TestSupport::FakeBackend::kBase, "OVRLX"});
    App::WirePlayerServices(wiring, nullptr);
    App::MainGameScene::Wire(wiring);
    return wiring;
  }

  // The message of the refusal to install `wiring`; empty when it was installed.
  static std::string Refusal(GameWiring wiring) {
    // The wiring was taken by value, so the caller's own copy keeps its ports for later
    // comparison. An exception of another type is not caught and fails the test.
    try {
      App::InstallWiring(std::move(wiring));
    } catch (const App::WiringError& error) {
      return error.what();
    }
    return {};
  }

  // googletest makes a new fixture for each test, so no test sees another's files.
  const TestSupport::TemporaryFolder folder;
};

TEST_F(GameWiringTest, TheGameStartFillsEveryPort) {
  const GameWiring wiring = GameStart();
  EXPECT_EQ(wiring.Missing(), Names{});
  // Copies of the wiring share the same service object, so comparing addresses below shows that
  // the start's own service was installed.
  const auto* cloud = wiring.core.cloudSave.get();
  EXPECT_EQ(Refusal(wiring), "");
  EXPECT_EQ(Core::Ports::Current().cloudSave.get(), cloud);
}

// A start that leaves one port empty is refused with its name, and installs nothing:
// the stand-ins stay in use.
TEST_F(GameWiringTest, AStartWithAPortLeftEmptyNamesItAndInstallsNothing) {
  // Each row pairs a port's name, exactly as the error message spells it, with a function that
  // empties just that port. The templates are emptied with a default Prefab instead of null. A new
  // required port is covered here only once it has a row.
  const struct {
    const char* name;
    std::function<void(GameWiring&)> empty;
  } cases[] = {
      {"calculators.wallets", [](GameWiring& w) { w.calculators.wallets = nullptr; }},
      {"core.cloudSave", [](GameWiring& w) { w.core.cloudSave = nullptr; }},
      {"core.textReadouts", [](GameWiring& w) { w.core.textReadouts = nullptr; }},
      {"core.reviewPrompt", [](GameWiring& w) { w.core.reviewPrompt = nullptr; }},
      {"core.analytics", [](GameWiring& w) { w.core.analytics = nullptr; }},
      {"core.errorLog", [](GameWiring& w) { w.core.errorLog = nullptr; }},
      {"core.addStartSceneObjects", [](GameWiring& w) { w.core.addStartSceneObjects = nullptr; }},
      {"core.startBackendConnect", [](GameWiring& w) { w.core.startBackendConnect = nullptr; }},
      {"core.openLeaderboards", [](GameWiring& w) { w.core.openLeaderboards = nullptr; }},
      {"round.scoreSink", [](GameWiring& w) { w.round.scoreSink = nullptr; }},
      {"round.screens", [](GameWiring& w) { w.round.screens = nullptr; }},
      {"round.rodsBoard", [](GameWiring& w) { w.round.rodsBoard = nullptr; }},
      {"progression.notifications", [](GameWiring& w) { w.progression.notifications = nullptr; }},
      {"progression.openConsentPanel",
       [](GameWiring& w) { w.progression.openConsentPanel = nullptr; }},
      {"progression.plutoniumRodLadder",
       [](GameWiring& w) { w.progression.plutoniumRodLadder = Platform::Prefab(); }},
      {"progression.leaderBoardSelect",
       [](GameWiring& w) { w.progression.leaderBoardSelect = Platform::Prefab(); }},
      {"managers.revealScreen", [](GameWiring& w) { w.managers.revealScreen = nullptr; }},
  };
  const GameWiring start = GameStart();
  for (const auto& c : cases) {
    // A new copy for each row, so the gaps do not add up and the message names a single port.
    GameWiring wiring = start;
    c.empty(wiring);
    EXPECT_EQ(Refusal(wiring),
              std::string("the game's wiring leaves this port of a lower layer empty: ") + c.name);
    EXPECT_FALSE(Core::Ports::Current().cloudSave->IsSignedIn()) << c.name;  // the stand-in
    // Compares the objects themselves, so the check does not rest on the sign-in answer alone.
    EXPECT_NE(Core::Ports::Current().cloudSave, start.core.cloudSave) << c.name;
  }
}

// The stand-ins work alone; only the openers and templates whose absence hides a button
// have none, so the stand-ins are no game start.
TEST_F(GameWiringTest, TheStandInsLeaveOnlyTheOptionalPanelsEmpty) {
  // The names are compared in order, and the message below lists them in that same order, joined
  // by commas. With several gaps its wording changes from "this port" to "these ports".
  EXPECT_EQ(GameWiring::StandIns().Missing(),
            (Names{"core.openLeaderboards", "progression.openConsentPanel",
                   "progression.plutoniumRodLadder", "progression.leaderBoardSelect"}));
  EXPECT_EQ(Refusal(GameWiring::StandIns()),
            "the game's wiring leaves these ports of a lower layer empty: core.openLeaderboards, "
            "progression.openConsentPanel, progression.plutoniumRodLadder, "
            "progression.leaderBoardSelect");
}

}  // namespace
