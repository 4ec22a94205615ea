/*
 * Guards changes to the saved gem balance: an amount is validated, then checked against the
 * balance when spending, then applied through SaveGameController, and GemsChanged is raised last.
 */
#include "core/gems/GemController.h"

#include <cmath>
#include <string>

#include "core/events/EventsController.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/Log.h"

namespace Core {
namespace {

bool IsValidAmount(double amount, const char* operation) {
  if (std::isfinite(amount) && amount >= 0) return true;
  Platform::Debug::LogWarning(std::string("GemController.") + operation + ": refused gem amount " +
                              std::to_string(amount));
  return false;
}

}  // namespace

double GemController::CurrentGems() { return SaveGameController::GetGems(); }

// Repeats the validity test instead of calling IsValidAmount, so that merely asking logs no
// warning.
bool GemController::CanTakeFromGems(double amount) {
  return std::isfinite(amount) && amount >= 0 && SaveGameController::CanAffordGems(amount);
}

bool GemController::TakeFromGems(double amount) {
  if (!IsValidAmount(amount, "TakeFromGems")) return false;
  if (!SaveGameController::CanAffordGems(amount)) return false;
  // The balance changes before the event, since handlers run inside the raise and would otherwise
  // read the old amount.
  SaveGameController::SubtractFromGems(amount);
  EventsController::FireGemsChanged();
  return true;
}

bool GemController::AddToGems(double amount) {
  if (!IsValidAmount(amount, "AddToGems")) return false;
  SaveGameController::AddToGems(amount);
  EventsController::FireGemsChanged();
  return true;
}

}  // namespace Core
