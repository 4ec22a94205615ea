#pragma once

#include <cstdint>
#include <string>

namespace PlayerServices {

// The calendar's texts. The reward formats name the calendar's own icons: <sprite=1> its gem,
// <sprite=0> its star; ForTile() draws them with the game's glyphs.
class DailyRewardTextController {
 public:
  static constexpr const char* dayText = "Day {0}";
  static constexpr const char* gemReward = "<color=#B23333><sprite=1 tint></color> {0}";
  static constexpr const char* managerReward = "{0}<color=#FFB200><sprite=0 tint></color> Manager";

  static std::string GetDayText(std::int32_t day);
  static std::string GetGemReward(std::int32_t gems);
  static std::string GetManagerReward(std::int32_t stars);
  // A reward text with the calendar's icons as the game draws them: the gem glyph
  // and a star.
  static std::string ForTile(const std::string& text);
};

}  // namespace PlayerServices
