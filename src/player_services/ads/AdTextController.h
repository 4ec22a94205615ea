#pragma once

#include <cstdint>
#include <string>

namespace PlayerServices {

// The reward offers' texts, over one shared text builder; numbers are abbreviated
// number texts. Each call reuses the builder, so copy the text before the next.
class AdTextController {
 public:
  static inline const std::string getGems = "Get {0} gems!";
  static inline const std::string fastForward = "Warp {0} minutes in time!";
  static inline const std::string watchAd = "Watch Ad";

  // "Get 5 gems!"
  static const std::string& GetGemsText(float gems);
  // "Warp 30 minutes in time!"
  static const std::string& GetFastForwardText(std::int32_t minutes);
  // "Watch Ad"
  static const std::string& GetWatchAdText();
};

}  // namespace PlayerServices
