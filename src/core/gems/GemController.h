#pragma once

namespace Core {

// The gem wallet over the live save: spending and granting gems here raises
// GemsChanged so that the headers refresh. An amount that is negative, not a number
// or infinite is refused: nothing changes, no event is raised, a warning is logged.
class GemController {
 public:
  // Gems granted by the daily gem offer.
  static constexpr float DailyGemReward = 25.0f;

  static double CurrentGems();
  // True when `amount` is a valid amount the wallet holds.
  static bool CanTakeFromGems(double amount);
  // Check-then-take: when the wallet holds `amount`, subtracts it, raises
  // GemsChanged once and returns true; otherwise changes nothing and returns false.
  static bool TakeFromGems(double amount);
  // Adds `amount` (0 included) and raises GemsChanged once; returns false, changing
  // nothing, for a refused amount.
  static bool AddToGems(double amount);
};

}  // namespace Core
