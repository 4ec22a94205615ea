#pragma once

namespace App {

// Sets the game up, the same way in both drivers: registers the scenes (and the
// scenario commands of headless runs) and loads the first scene. Called once the
// driver has its window (if any), before the first frame.
void RegisterGame();

// Starts what start-up can do ahead on worker threads while the window opens and the
// scenes load: deriving the key of the save on disk and making the game's sounds.
// Called first thing, once the options are known.
void StartWorkAhead();

// Name of the scene loaded first.
inline constexpr const char* kStartScene = "StartScene";

}  // namespace App
