#pragma once

#include <functional>

namespace Platform {

// Much of the game's state lives in statics. Each owner registers a reset here so
// that tests start every case from a clean process state.
class StaticRegistry {
 public:
  // Returns true so that it can initialise a static flag at namespace scope.
  static bool Register(std::function<void()> reset);
  static void ResetAll();
};

}  // namespace Platform
