#pragma once

#include <cstdint>

namespace PlayerServices {

// The ads' content record: the time between two random ads and the gems one ad pays.
// AdController holds one (adDataSO); nothing reads it yet, the offers take their
// timers and rewards from their own constants.
struct AdDataSO {
  float TimeBetweenRandomAds = 0;
  std::int32_t GemPerAd = 0;
};

}  // namespace PlayerServices
