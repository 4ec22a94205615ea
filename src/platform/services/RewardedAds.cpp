/*
 * Simulates rewarded ads with clock readings and callbacks posted to the main-thread queue. LoadAd
 * sets the time from which IsLoaded answers true; Show uses that load up and posts the
 * notifications. Posted work carries the reset generation it was made under, kept in the shared
 * services state, and is dropped once that number has changed.
 */
#include "platform/services/RewardedAds.h"

#include <utility>

#include "platform/Settings.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Time.h"
#include "platform/services/ServicesState.h"

namespace Platform::Ads {
namespace {

using State = ServicesState::Ads;

State& Shared() { return servicesState.ads; }

// Runs `work` at the first drain of the main-thread queue in a later frame than
// `frame`: a drain of the same frame posts it again.
void PostAfterFrame(std::int64_t frame, int generation, std::function<void()> work) {
  MainThreadQueue::Post([frame, generation, work = std::move(work)]() mutable {
    if (generation != Shared().generation) return;
    if (Time::frameCount() <= frame) {
      PostAfterFrame(frame, generation, std::move(work));
      return;
    }
    work();
  });
}

}  // namespace

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
  Shared().configuration = std::move(configuration);
}

const RequestConfiguration& MobileAds::GetRequestConfiguration() { return Shared().configuration; }

void MobileAds::Initialize(std::function<void()> onComplete) {
  RunOnNextFrame([onComplete = std::move(onComplete)] {
    Shared().initialized = true;
    if (onComplete) onComplete();
  });
}

bool MobileAds::IsInitialized() { return Shared().initialized; }

void MobileAds::RunOnNextFrame(std::function<void()> work) {
  PostAfterFrame(Time::frameCount(), Shared().generation, std::move(work));
}

double MobileAds::LoadDelay() { return Settings::GetDouble("adsLoadDelay", kDefaultLoadDelay); }

void MobileAds::ResetStatics() {
  // The count survives the wipe: work posted under generation 3 finds 4 after the reset and
  // returns without running.
  const int generation = Shared().generation + 1;
  Shared() = State{};
  Shared().generation = generation;
}

RewardedAd::RewardedAd(std::string unitId) : unitId_(std::move(unitId)) {}

void RewardedAd::LoadAd(AdRequest request) {
  lastRequest_ = std::move(request);
  requested_ = true;
  ++loadRequests_;
  // With the clock at 10.0 and a delay of 1.0 the ad is loaded from 11.0 on; changing the setting
  // later does not move it.
  loadedAt_ = Time::unscaledTime() + MobileAds::LoadDelay();
}

bool RewardedAd::IsLoaded() const { return requested_ && Time::unscaledTime() >= loadedAt_; }

bool RewardedAd::Show() {
  if (!IsLoaded()) return false;
  // Cleared before posting, so a second Show in the same frame returns false.
  requested_ = false;
  MobileAds::RunOnNextFrame([this, alive = std::weak_ptr<char>(alive_)] {
    if (alive.expired()) return;
    onUserEarnedReward.Raise();
    // A reward handler may have destroyed the ad, so it is checked again before the second event.
    if (alive.expired()) return;
    onAdClosed.Raise();
  });
  return true;
}

}  // namespace Platform::Ads
