#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Ports.h"
#include "core/text/GameTextController.h"
#include "core/text/NumberCache.h"
#include "game/GameRunFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/ui/Label.h"
#include "round/RoundTextReadouts.h"
#include "support/Ports.h"

namespace GameTests {
namespace {

using Core::GameTextController;
using Core::NumberCache;

constexpr const char* kRoundOver = "safeArea/RoundOver";
constexpr const char* kStart = "MainMenu/Pages/Landing/StartButton";

// The round's values as the readouts read them, each kept as last read.
class RecordingReadouts final : public Core::IGameTextReadouts {
 public:
  double Money() const override { return money = round.Money(); }
  double MoneyIncrease() const override { return moneyIncrease = round.MoneyIncrease(); }
  double CreditsIncreaseRate() const override {
    return creditsIncrease = round.CreditsIncreaseRate();
  }
  double PendingElectricity() const override { return electricity = round.PendingElectricity(); }
  double ElectricityPerSecond() const override {
    return electricityIncrease = round.ElectricityPerSecond();
  }
  double Temperature() const override { return heat = round.Temperature(); }
  double TemperatureIncrease() const override { return heatIncrease = round.TemperatureIncrease(); }
  float MaxHeat() const override { return maxHeat = round.MaxHeat(); }
  double Radiation() const override { return radiation = round.Radiation(); }
  double RadiationIncrease() const override {
    return radiationIncrease = round.RadiationIncrease();
  }

  Round::RoundTextReadouts round;
  mutable double money = 0, moneyIncrease = 0, creditsIncrease = 0, electricity = 0,
                 electricityIncrease = 0, heat = 0, heatIncrease = 0, radiation = 0,
                 radiationIncrease = 0;
  mutable float maxHeat = 0;
};

// Each readout with the text its getter gave for the value the readout read last (the
// credits, which the readouts read from the save, as the getter gives them now).
struct Readout {
  const char* path;
  std::function<std::string(const RecordingReadouts&)> text;
};
std::string Rate(double value) { return GameTextController::GetHeaderIncreaseRate(value); }
std::string Number(double value) { return NumberCache::GetTwoDecimalNumberFormat(value); }
const Readout kReadouts[] = {
    {"RoundView/Header/Cash/Value",
     [](const RecordingReadouts& r) {
       return std::string(
           GameTextController::GetHeaderAmount(GameTextController::moneySymbol, r.money));
     }},
    {"RoundView/Header/Cash/Rate",
     [](const RecordingReadouts& r) { return Rate(r.moneyIncrease); }},
    {"RoundView/Header/Credits/Value",
     [](const RecordingReadouts&) { return std::string(GameTextController::GetHeaderCredit()); }},
    {"RoundView/Header/Credits/Rate",
     [](const RecordingReadouts& r) { return Rate(r.creditsIncrease); }},
    {"RoundView/Header/Electricity/Value",
     [](const RecordingReadouts& r) {
       return std::string(GameTextController::GetHeaderAmount(
           GameTextController::pendingElectricSymbol, r.electricity));
     }},
    {"RoundView/Header/Electricity/Rate",
     [](const RecordingReadouts& r) { return Rate(r.electricityIncrease); }},
    {"RoundView/Readout/Radiation", [](const RecordingReadouts& r) { return Number(r.radiation); }},
    {"RoundView/Readout/RadiationRate",
     [](const RecordingReadouts& r) { return Rate(r.radiationIncrease); }},
    {"RoundView/Readout/Heat", [](const RecordingReadouts& r) { return Number(r.heat); }},
    {"RoundView/Readout/MaxHeat",
     [](const RecordingReadouts& r) { return "/ " + Number(r.maxHeat); }},
    {"RoundView/Readout/HeatRate", [](const RecordingReadouts& r) { return Rate(r.heatIncrease); }},
};

// The readouts note their numbers every frame and write their texts only when read.
// Read after frames of rounds (running, standing still under the settings panel, on
// to the round over, and in a round of the saved game started again), read now every
// frame and now after several unread ones, each shows the text its getter gave for the
// value it read (which is still the memo's text for that number).
class ReadoutTextsGameTest : public GameRunTest {
 protected:
  void SetUp() override { Start(4242); }

  void Start(std::uint64_t seed) {
    StartRun(seed);
    TestSupport::SetPort(&Core::Ports::textReadouts, readouts_);
  }

  static Platform::Label* LabelAt(const std::string& path) {
    Platform::GameObject* object = Platform::UI::Find(path);
    return object ? object->GetComponent<Platform::Label>() : nullptr;
  }

  // Compares every readout after the frame just run; counts the frames compared.
  void Compare(const std::string& when) {
    for (const Readout& readout : kReadouts) {
      Platform::Label* label = LabelAt(readout.path);
      ASSERT_NE(label, nullptr) << readout.path;
      const std::string shown = label->text();
      ASSERT_EQ(shown, readout.text(*readouts_))
          << readout.path << ", " << when << ", frame " << frames_;
    }
    ++compared_;
  }

  // Runs frames until `done` (at most `limit`), comparing after every `1 + frame % 4`.
  void PlayUntil(const std::function<bool()>& done, int limit, const std::string& when) {
    for (int i = 0; i < limit && !done(); ++i) {
      Frames(1);
      ++frames_;
      if (frames_ % (1 + frames_ / 7 % 4) == 0) {
        Compare(when);
        if (HasFatalFailure()) return;
      }
    }
  }

  std::shared_ptr<RecordingReadouts> readouts_ = std::make_shared<RecordingReadouts>();
  int frames_ = 0;
  int compared_ = 0;
};

TEST_F(ReadoutTextsGameTest, ReadoutsShowTheirGettersTextsAtEveryRead) {
  ASSERT_TRUE(FramesUntilActive(kStart, 2));
  Tap("SetInitVolumeSpawnArea/SetInitVolume/Panel/Close");
  Tap(kStart);
  ASSERT_TRUE(Active("RoundView"));

  const auto roundOver = [] { return Active(kRoundOver); };
  PlayUntil(roundOver, 600, "first round");
  ASSERT_NO_FATAL_FAILURE();
  Tap("RoundView/Header/Settings");
  ASSERT_TRUE(Active("safeArea/Settings"));
  PlayUntil([] { return false; }, 40, "settings panel over the round");
  ASSERT_NO_FATAL_FAILURE();
  Tap("safeArea/Settings/Panel/Close");
  PlayUntil(roundOver, 200 * 64, "first round, on to its end");
  ASSERT_NO_FATAL_FAILURE();
  ASSERT_TRUE(Active(kRoundOver));
  Compare("round over");

  Tap("safeArea/RoundOver/Panel/Retry");
  ASSERT_TRUE(Active("RoundView"));
  PlayUntil(roundOver, 200 * 64, "second round");
  ASSERT_NO_FATAL_FAILURE();
  ASSERT_TRUE(Active(kRoundOver));
  Tap("safeArea/RoundOver/Panel/Home");

  // The saved game, started again.
  Platform::Application::NotifyQuit();
  Platform::Engine::Shutdown();
  Platform::StaticRegistry::ResetAll();
  Start(4243);
  ASSERT_TRUE(FramesUntilActive(kStart, 2));
  Tap(kStart);
  ASSERT_TRUE(Active("RoundView"));
  PlayUntil(roundOver, 200 * 64, "round of the saved game");
  ASSERT_NO_FATAL_FAILURE();
  EXPECT_TRUE(Active(kRoundOver));
  EXPECT_GT(compared_, 1000);
}

}  // namespace
}  // namespace GameTests
