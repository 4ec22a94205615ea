#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/ResearchType.h"
#include "core/models/ResearchLineItemProgressPrefab.h"
#include "core/models/ResearchModel.h"
#include "platform/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "progression/ProgressionState.h"

namespace Progression {

class ILocalNotifications;

// The main scene's research slots at run time: counts every running research down
// each frame (in the menu and during rounds alike, on unscaled frame time × the
// research-speed factor), applies the time the game spent closed or in the
// background, finishes research, sells rushes and slots for gems and keeps each
// research's device notification.
//
// Finishing a slot: cancel its notification, add the level and show the toast, empty
// the slot (its notification id stays), raise ResearchFinished. A slot finishes once
// its time left is below 0, so one that reaches exactly 0 finishes at the next step.
//
// Time left is counted in double here and written to the slot's float field after
// every step, so that long research keeps moving by small frame times; the count
// follows the field whenever something else changed it (a rush, a new start).
//
// Time away is measured from the later of the save's last-played stamp and the last
// frame counted here, so frames that ran after the last save are not counted twice;
// a clock set back counts as no time; a resume without a pause seen here applies
// nothing. It is applied at the scene's start, on a return from the background and
// after a stall of the frame loop (Platform::Application::NotifyStall); after a stall
// the next frame's time (cut to the driver's cap) lies within the time applied and
// is not counted again.
//
// Notifications: each is due after the slot's time left divided by the research-speed
// factor, plus 15 s. The scene's start cancels every notification the game scheduled
// (ILocalNotifications::Setup), then schedules one again for every running slot,
// after its time away (the slot keeps the new id).
class ResearchController : public Platform::Behaviour {
 public:
  using Slot = std::shared_ptr<Core::ResearchLineItemProgressPrefab>;

  // The active controller: set when it is enabled, cleared when it is destroyed.
  static inline ResearchController*& Instance = progressionState.research;

  // The live save's research, taken when the scene starts.
  std::shared_ptr<Core::ResearchModel> researchModel;

  // Where device notifications go: the progression's port notifications (its stand-in
  // a RecordingLocalNotifications).
  static ILocalNotifications& Notifications();

  // The rush price of `timeLeft` research seconds: ⌈timeLeft ÷ 600⌉ gems, in float.
  static float GetGemsForInstantBuy(float timeLeft);
  // Pays the rush price of a running slot; the slot then finishes at the next step.
  // With too few gems, or for a free slot, nothing changes.
  void BuyInstantFinish(const Slot& slot);
  // The price of one more slot: owned × owned × 50 gems.
  float GetGemsForNewResearch() const;
  // Pays the slot price and appends a free slot, then raises NewResearchUnlocked.
  // With too few gems, or at the most slots a player can own, nothing changes.
  void UnlockNewResearch();
  // True when any slot runs a research of `type`.
  bool IsResearchInProgress(Core::ResearchType type) const;
  const std::vector<Slot>& GetActiveResearch() const;

  // Advances every slot, in list order, by `seconds` of real time.
  void AdvanceAll(float seconds);
  // Applies the time since the research was last counted (see above), once.
  void ApplyTimeAway();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  static void ResetStatics();

 private:
  // The double count of one slot and the float it last wrote.
  struct Countdown {
    const Core::ResearchLineItemProgressPrefab* slot = nullptr;
    double remaining = 0;
    float written = 0;
  };

  void Advance(std::size_t index, const Slot& slot, float seconds);
  void Finish(const Slot& slot);
  void OnSetupNotification(const Slot& slot);
  void OnStall();

  std::vector<Countdown> countdowns_;
  std::optional<Platform::DateTime> lastCounted_;
  bool paused_ = false;
  // The frame after a stall: its time was counted with the time away.
  std::int64_t uncountedFrame_ = -1;
  Platform::Subscription onSetupNotification_;
  int stallSubscription_ = 0;
};

// A research name as a device notification shows it: the currency glyphs as words
// ("Reduce <sprite=3> Cost" is "Reduce Rod Cost"), other tags removed.
std::string DeviceNotificationText(std::string_view richText);

}  // namespace Progression
