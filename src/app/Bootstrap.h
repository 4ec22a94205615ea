#pragma once

namespace App {

// Sets the game up, the same way in both drivers: registers the scenes (and the
// scenario commands of headless runs) and loads the first scene. Called once the
// driver has its window (if any), before the first frame.
void RegisterGame();

// Name of the scene loaded first.
inline constexpr const char* kStartScene = "StartScene";

}  // namespace App
