#pragma once

#include <cstdint>
#include <string>

namespace PlayerServices {

// The reward offers' texts; numbers are abbreviated number texts.
class AdTextController {
 public:
  static inline const std::string getGems = "Get {0} gems!";
  static inline const std::string fastForward = "Warp {0} minutes in time!";
  static inline const std::string watchAd = "Watch Ad";

  // "Get 5 gems!"
  static std::string GetGemsText(float gems);
  // "Warp 30 minutes in time!"
  static std::string GetFastForwardText(std::int32_t minutes);
  // "Watch Ad"
  static std::string GetWatchAdText();
};

}  // namespace PlayerServices
