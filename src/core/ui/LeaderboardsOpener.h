#pragma once

#include <functional>

namespace Platform {
class GameObject;
}

namespace Core {

// Opens the leaderboard chooser from anywhere (the main menu's header, the settings
// panel) through the core's port openLeaderboards; while that is empty (the
// stand-ins), Open does nothing.
class LeaderboardsOpener {
 public:
  // Spawns the chooser under the pop-up root; returns it, or null when none opened.
  using Opener = std::function<Platform::GameObject*()>;

  static bool HasOpener();
  // Opens the chooser; null when no opener is registered or it opened nothing.
  static Platform::GameObject* Open();
};

}  // namespace Core
