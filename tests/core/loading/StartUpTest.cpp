/*
 * Drives the game from its start scene to the main scene, and then through reloads, one simulated
 * frame at a time. The fixture points the save code at a temporary folder, swaps three ports for
 * counting or recording ones and registers a main scene that holds a single probe object. The
 * tests can then tell how many frames a load took and how often a main scene really started. Time
 * advances by the frame length a test passes in, which makes the expected frame counts exact.
 */
#include <gtest/gtest.h>

#include "core/Ports.h"
#include "core/loading/SceneController.h"
#include "core/loading/StartUpHooks.h"
#include "core/loading/StartUpScenes.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/storage/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

using Core::IAnalyticsStartUp;
using Core::SaveGameController;
using Core::SceneController;
using Core::StartUpScenes;
using Platform::Engine;
using Platform::SceneManager;

struct CountingAnalytics : IAnalyticsStartUp {
  int setups = 0;
  void Setup() override { ++setups; }
};

// The main scene's stand-in: counts how often a main scene started.
struct MainSceneProbe : Platform::Behaviour {
  explicit MainSceneProbe(int* starts) : starts_(starts) {}
  void Start() override { ++*starts_; }
  int* starts_;
};

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::DataFolder::Set(folder.Path());
    Platform::Settings::LoadFromText("{}");
    Platform::Settings::Set("savePassword", std::string(66, 'k'));
    // A low iteration count keeps key derivation short, because a test here writes and reads a
    // real save file.
    Platform::Settings::Set("saveKdfIterations", 1000);
    // Starts from the ports now in force and changes three of them, so the others keep their
    // values.
    Core::Ports ports = Core::Ports::Current();
    ports.analytics = analytics;
    ports.startBackendConnect = [this] { ++connects; };  // never answers
    ports.errorLog = [this](const std::string& message, const std::string&, Platform::LogType) {
      errorLog.push_back(message);
    };
    Core::Ports::Install(std::move(ports));
    StartUpScenes::Register();
    SceneManager::RegisterScene(SceneController::mainGameScene, [this](Platform::Scene&) {
      Platform::GameObject::Create("Shell")->AddComponent<MainSceneProbe>(&mainStarts);
    });
  }

  // The name is spelt out instead of taken from SceneController, so a change to the constant there
  // makes these tests fail.
  bool InMainScene() const { return SceneManager::GetActiveScene().name() == "MainGameScene"; }

  // Runs frames until the main scene is active; the number of frames it took.
  int FramesUntilMainScene(double frameTime, int limit = 200) {
    // Counting starts at 1, so 0 is no possible result and -1 means that the limit ran out.
    for (int frames = 1; frames <= limit; ++frames) {
      Engine::RunFrame(frameTime);
      if (InMainScene()) return frames;
    }
    return -1;
  }

  TestSupport::TemporaryFolder folder;
  std::shared_ptr<CountingAnalytics> analytics = std::make_shared<CountingAnalytics>();
  std::vector<std::string> errorLog;
  int connects = 0;
  int mainStarts = 0;
};

TEST_F(StartUpTest, AFirstStartReachesTheMainSceneWithoutWaitingForTheBackend) {
  SceneManager::LoadScene(StartUpScenes::startScene);
  EXPECT_EQ(Platform::Time::targetFrameRate(), 60);
  EXPECT_EQ(analytics->setups, 1);
  ASSERT_NE(SaveGameController::savedGame, nullptr);
  EXPECT_TRUE(SaveGameController::IsNewSave);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  // Frame 1 starts the load, frame 2 sees it waiting at 0.9, frame 3 activates it.
  EXPECT_EQ(FramesUntilMainScene(1.0 / 64), 3);
  // The backend hook was called and has not answered, yet the main scene is already active.
  EXPECT_EQ(connects, 1);
  // One more frame gives the probe's Start its turn before the starts are counted.
  Engine::RunFrame(1.0 / 64);
  EXPECT_EQ(mainStarts, 1);

  Platform::Debug::LogWarning("reaches the error log");
  EXPECT_EQ(errorLog.back(), "reaches the error log");
}

TEST_F(StartUpTest, AReloadShowsTheTransitionSceneForAtLeastOneSecondOfScaledTime) {
  struct Case {
    const char* name;
    double frameTime;
    float timeScale;
    bool withScene;  // through LoadCloudGame, or a transition opened with no scene set
    int frames;      // until the main scene is active again
  };
  // The expected count is the frames that add up to one scaled second, plus one: 4 x 0.25 + 1
  // gives 5, 64 x 1/64 + 1 gives 65, and at half scale 8 x 0.125 + 1 gives 9. Both frame times are
  // exact binary fractions, so the sums reach 1 without rounding error.
  const Case cases[] = {{"quarter-second frames", 0.25, 1, true, 5},
                        {"1/64 s frames", 1.0 / 64, 1, true, 65},
                        {"half time scale", 0.25, 0.5f, true, 9},
                        {"no scene to load", 0.25, 1, false, 5}};
  const Platform::Prefab toast("Toast", [](Platform::GameObject&) {});
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    SceneManager::LoadScene(StartUpScenes::startScene);
    ASSERT_GT(FramesUntilMainScene(testCase.frameTime), 0);
    Engine::RunFrame(testCase.frameTime);
    const int startsBefore = mainStarts;
    // A pooled object is left alive in the old scene, so that the check for zero spawned objects
    // after the reload request has something to prove.
    Platform::ObjectPool::Spawn(toast, SceneManager::GetActiveScene().GetRootGameObjects()[0]);
    Platform::Time::SetTimeScale(testCase.timeScale);
    TestSupport::LogCapture log;

    auto cloudRecord = std::make_shared<SaveGameController::SaveFileModel>();
    cloudRecord->Gems = 777;
    if (testCase.withScene) {
      SaveGameController::LoadCloudGame(cloudRecord);
      EXPECT_EQ(SaveGameController::savedGame, cloudRecord);
    } else {
      SceneController::LoadTransitionScene();
    }
    EXPECT_EQ(Platform::ObjectPool::spawnedCount(), 0u);

    EXPECT_EQ(FramesUntilMainScene(testCase.frameTime), testCase.frames);
    EXPECT_FALSE(SceneController::IsSceneSet());
    EXPECT_EQ(log.AnyContains("no scene to load"), !testCase.withScene);
    Engine::RunFrame(testCase.frameTime);
    // Compared with the count taken before, because mainStarts goes on growing from case to case.
    EXPECT_EQ(mainStarts, startsBefore + 1);
    EXPECT_TRUE(SaveGameController::IsNewSave);
    // The next case runs its start-up frames before it sets a scale of its own, so the scale goes
    // back to 1 here.
    Platform::Time::SetTimeScale(1);
  }
  // The cloud record was written to the local file as it came.
  SaveGameController::ResetStatics();
  // With the statics cleared, the 777 gems can only come from the file, which the cases that went
  // through LoadCloudGame wrote.
  SaveGameController::LoadLocalGame();
  EXPECT_EQ(SaveGameController::savedGame->Gems, 777);
}

}  // namespace
