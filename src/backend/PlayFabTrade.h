#pragma once

#include <string>
#include <vector>

#include "platform/engine/Pending.h"
#include "platform/services/BackendClient.h"

namespace Backend {

// Item trades between players. Not gated: the client refuses while it holds no
// session, which fails like an error answer.
class PlayFabTrade {
 public:
  static constexpr const char* kOpenFailed = "OpenTrade failed, no trade open";
  static constexpr const char* kFinishFailed = "FinishTrade failed, items may not be moved";
  static constexpr const char* kCancelFailed = "CancelTrade failed, trade may still be open";

  // Offers the items to anyone; the open trade.
  static Platform::Pending<Platform::TradeInfo> OpenTrade(std::vector<std::string> offeredIds);
  // Accepts the trade, giving its accepted items; true.
  static Platform::Pending<bool> FinishTrade(Platform::TradeInfo trade);
  // Cancels the player's own open trade; true.
  static Platform::Pending<bool> CancelTrade(Platform::TradeInfo trade);
};

}  // namespace Backend
