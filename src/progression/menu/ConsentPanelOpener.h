#pragma once

#include <functional>

namespace Progression {

// Opens the consent panel from the settings panel. The main scene registers how the
// panel opens; while none is registered, the settings panel hides its consent button.
class ConsentPanelOpener {
 public:
  // Shows the consent panel; returns whether a panel was opened.
  using Opener = std::function<bool()>;

  static void SetOpener(Opener opener);
  static bool HasOpener();

  // Opens the panel; returns whether a panel was opened.
  static bool Open();

  static void ResetStatics();
};

}  // namespace Progression
