#pragma once

#include <cstdint>

namespace Core {

// The kinds of ad shown inside the game; nothing chooses by it yet.
enum class InGameAdType : std::int32_t {
  NONE = 0,
  GemReward = 1,
};

}  // namespace Core
