/*
 * Turns a day's numbers into the texts of its tile. The three getters put a number into their
 * format through Fill(); ForTile() then swaps the sprite markup in a finished text for what the
 * tile shows.
 */
#include "player_services/daily_reward/DailyRewardTextController.h"

#include "core/text/CompositeFormat.h"
#include "core/text/NumberCache.h"

namespace PlayerServices {
namespace {

using Core::CompositeFormat;
using Core::NumberCache;

std::string Fill(const char* format, std::int32_t number) {
  std::string text;
  CompositeFormat::AppendFormat(text, format,
                                {NumberCache::GetTwoDecimalNumberFormatStringBuilder(number)});
  return text;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    // Continues behind the inserted text, so a replacement that contains the searched text cannot
    // loop for ever. The searched text must not be empty.
    at += to.size();
  }
}

}  // namespace

std::string DailyRewardTextController::GetDayText(std::int32_t day) { return Fill(dayText, day); }

std::string DailyRewardTextController::GetGemReward(std::int32_t gems) {
  return Fill(gemReward, gems);
}

std::string DailyRewardTextController::GetManagerReward(std::int32_t stars) {
  return Fill(managerReward, stars);
}

std::string DailyRewardTextController::ForTile(const std::string& text) {
  std::string tile = text;
  // The star first: the gem's replacement is the game's <sprite=0>.
  ReplaceAll(tile, "<sprite=0 tint>", "\u2605");
  // Matched together with its colour wrapper, so the colour goes too. Markup spelled differently
  // stays unchanged.
  ReplaceAll(tile, "<color=#B23333><sprite=1 tint></color>", "<sprite=0>");
  return tile;
}

}  // namespace PlayerServices
