#pragma once

#include <functional>

namespace Progression {

// Opens the consent panel from the settings panel through the progression's port
// openConsentPanel; while that is empty (the stand-ins), the settings panel hides its
// consent button.
class ConsentPanelOpener {
 public:
  // Shows the consent panel; returns whether a panel was opened.
  using Opener = std::function<bool()>;

  static bool HasOpener();

  // Opens the panel; returns whether a panel was opened.
  static bool Open();
};

}  // namespace Progression
