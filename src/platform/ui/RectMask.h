#pragma once

#include "platform/engine/Behaviour.h"

namespace Platform {

// Clips the drawing and the pointer hits of the object's descendants to its rectangle.
class RectMask : public Behaviour {};

}  // namespace Platform
