/*
 * Opens, accepts and cancels item trades, each with one awaited call to the shared backend client.
 * An error answer becomes a PendingFailure with the operation's own text, so the bool results are
 * never false: a caller must look for a failed Pending.
 */
#include "backend/PlayFabTrade.h"

#include <utility>

#include "backend/PlayFabService.h"

namespace Backend {

Platform::Pending<Platform::TradeInfo> PlayFabTrade::OpenTrade(
    std::vector<std::string> offeredIds) {
  auto answer = co_await PlayFabService::Client().OpenTrade(std::move(offeredIds));
  if (!answer.ok()) throw Platform::PendingFailure(kOpenFailed);
  co_return std::move(answer.value);
}

// `trade` belongs to the coroutine, so its members can be moved into the call.
Platform::Pending<bool> PlayFabTrade::FinishTrade(Platform::TradeInfo trade) {
  const auto answer = co_await PlayFabService::Client().AcceptTrade(
      std::move(trade.TradeId), std::move(trade.OfferingPlayerId),
      std::move(trade.AcceptedInventoryInstanceIds));
  if (!answer.ok()) throw Platform::PendingFailure(kFinishFailed);
  co_return true;
}

Platform::Pending<bool> PlayFabTrade::CancelTrade(Platform::TradeInfo trade) {
  const auto answer = co_await PlayFabService::Client().CancelTrade(std::move(trade.TradeId));
  if (!answer.ok()) throw Platform::PendingFailure(kCancelFailed);
  co_return true;
}

}  // namespace Backend
