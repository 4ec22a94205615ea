#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/MulticastEvent.h"

namespace Platform::Ads {

// The desktop has no ads SDK. This stand-in has the shape the game relies on: the
// service is initialised with a completion, each rewarded ad is asked to load with a
// request, reports loaded once "adsLoadDelay" seconds of unscaled game time have
// passed since (a setting, 1 s by default), and when shown it shows nothing and
// raises its reward-earned and closed notifications in the next frame. Nothing is
// fetched from anywhere.

struct AdRequest {
  // Extras of the request, such as "npa" = "1" for non-personalised ads.
  std::map<std::string, std::string> extras;
};

struct RequestConfiguration {
  std::vector<std::string> testDeviceIds;
};

class MobileAds {
 public:
  static constexpr double kDefaultLoadDelay = 1.0;

  static void SetRequestConfiguration(RequestConfiguration configuration);
  static const RequestConfiguration& GetRequestConfiguration();
  // Initialises the service; `onComplete` runs on the main thread in the next frame.
  static void Initialize(std::function<void()> onComplete);
  static bool IsInitialized();
  // The service's main-thread executor: runs `work` on the main thread in the next
  // frame (at the first drain of the main-thread queue after this frame).
  static void RunOnNextFrame(std::function<void()> work);
  // Seconds from a load request until the ad reports loaded: "adsLoadDelay".
  static double LoadDelay();

  static void ResetStatics();
};

class RewardedAd {
 public:
  explicit RewardedAd(std::string unitId);
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  const std::string& unitId() const { return unitId_; }
  // Asks the ad to load; it reports loaded after MobileAds::LoadDelay(). A request
  // while one is loading or loaded replaces it and starts the delay again.
  void LoadAd(AdRequest request);
  bool IsLoaded() const;
  // Shows a loaded ad (it is then no longer loaded) and raises onUserEarnedReward
  // and then onAdClosed in the next frame. False, raising nothing, when not loaded.
  bool Show();

  // The last load request and how many were made (tests and tools).
  const AdRequest* lastRequest() const { return requested_ ? &lastRequest_ : nullptr; }
  int loadRequests() const { return loadRequests_; }

  MulticastEvent<> onUserEarnedReward;
  MulticastEvent<> onAdClosed;

 private:
  std::string unitId_;
  AdRequest lastRequest_;
  bool requested_ = false;
  double loadedAt_ = 0;
  int loadRequests_ = 0;
  // Expires with the ad, so notifications posted for a later frame find it gone.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Platform::Ads
