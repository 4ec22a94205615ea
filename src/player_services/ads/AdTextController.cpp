/*
 * Puts an abbreviated number text into the {0} slot of a fixed pattern.
 */
#include "player_services/ads/AdTextController.h"

#include "core/text/CompositeFormat.h"
#include "core/text/NumberCache.h"

namespace PlayerServices {
namespace {

using Core::CompositeFormat;
using Core::NumberCache;

// AppendFormat adds to the end of its target, hence the empty start: "Get {0} gems!" with "5"
// gives "Get 5 gems!".
std::string Format(const std::string& format, const std::string& number) {
  std::string text;
  CompositeFormat::AppendFormat(text, format, {number});
  return text;
}

}  // namespace

std::string AdTextController::GetGemsText(float gems) {
  return Format(getGems, NumberCache::GetTwoDecimalNumberFormatStringBuilder(gems));
}

std::string AdTextController::GetFastForwardText(std::int32_t minutes) {
  return Format(fastForward, NumberCache::GetTwoDecimalNumberFormatStringBuilder(minutes));
}

std::string AdTextController::GetWatchAdText() { return watchAd; }

}  // namespace PlayerServices
