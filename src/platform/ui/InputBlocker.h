#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/render/Color.h"

namespace Platform {

// Makes a panel modal: while it is active, a pointer anywhere on the window that does
// not hit something inside the panel (or drawn above it) is caught here, so nothing
// behind the panel reacts. It can also dim what lies behind.
class InputBlocker : public Behaviour {
 public:
  Color dim = Colors::Clear;
};

}  // namespace Platform
