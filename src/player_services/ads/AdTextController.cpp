#include "player_services/ads/AdTextController.h"

#include "core/text/CompositeFormat.h"
#include "core/text/NumberCache.h"

namespace PlayerServices {
namespace {

using Core::CompositeFormat;
using Core::NumberCache;

std::string& Builder() {
  static std::string builder = [] {
    std::string text;
    text.reserve(50);
    return text;
  }();
  return builder;
}

const std::string& Format(const std::string& format, const std::string& number) {
  std::string& builder = Builder();
  builder.clear();
  CompositeFormat::AppendFormat(builder, format, {number});
  return builder;
}

}  // namespace

const std::string& AdTextController::GetGemsText(float gems) {
  return Format(getGems, NumberCache::GetTwoDecimalNumberFormatStringBuilder(gems));
}

const std::string& AdTextController::GetFastForwardText(std::int32_t minutes) {
  return Format(fastForward, NumberCache::GetTwoDecimalNumberFormatStringBuilder(minutes));
}

const std::string& AdTextController::GetWatchAdText() {
  std::string& builder = Builder();
  builder.clear();
  builder += watchAd;
  return builder;
}

}  // namespace PlayerServices
