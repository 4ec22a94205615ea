#pragma once

#include <functional>

namespace Platform {
class GameObject;
}

namespace Core {

// Opens the leaderboard chooser from anywhere (the main menu's header, the settings
// panel). The main scene registers how it opens; until one is registered, Open does
// nothing.
class LeaderboardsOpener {
 public:
  // Spawns the chooser under the pop-up root; returns it, or null when none opened.
  using Opener = std::function<Platform::GameObject*()>;

  static void SetOpener(Opener opener);
  static bool HasOpener();
  // Opens the chooser; null when no opener is registered or it opened nothing.
  static Platform::GameObject* Open();

  static void ResetStatics();
};

}  // namespace Core
