#pragma once

#include <functional>

#include "platform/DateTime.h"
#include "platform/engine/Routine.h"

namespace PlayerServices {

// The backend's time for a main scene that has just started. The main scene opens
// without waiting for the start-up sign-in, and the backend's time cannot be read
// before it: this waits (at most kSignInWait seconds of unscaled time) until the
// player is signed in, then asks once. `done` gets the time, or the minimum date when
// there is none (no sign-in, an error answer). Run it as a routine of the object
// that needs the time, so that it ends with that object.
class ServerTimeAtStart {
 public:
  static constexpr double kSignInWait = 30.0;

  static Platform::Routine Read(std::function<void(Platform::DateTime)> done);
};

}  // namespace PlayerServices
