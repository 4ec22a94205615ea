#pragma once

#include <utility>

#include "app/GameWiring.h"
#include "app/MainGameScene.h"

namespace Bench {

// The round and the main scene's screens wired in as the game wires them; the backend
// and the player services keep their stand-ins.
inline void WireMainScene() {
  App::GameWiring wiring = App::GameWiring::StandIns();
  App::MainGameScene::Wire(wiring);
  App::InstallWiring(std::move(wiring));
}

}  // namespace Bench
