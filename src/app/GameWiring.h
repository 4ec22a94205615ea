#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "calculators/Ports.h"
#include "core/Ports.h"
#include "managers/Ports.h"
#include "progression/Ports.h"
#include "round/Ports.h"

namespace App {

// A port of a lower layer that the start left empty.
class WiringError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every port through which a lower layer reaches a later one: each layer's own
// `Ports`, handed over together by InstallWiring. The game fills an empty one at
// start, in start order (App::RegisterGame): the backend's (WireBackend), the player
// services' (WirePlayerServices), then the round's and the main scene's screens
// (MainGameScene::Wire). A test may start from Current() or StandIns() and fill only
// the parts it runs.
struct GameWiring {
  Calculators::Ports calculators;
  Core::Ports core;
  Round::Ports round;
  Progression::Ports progression;
  Managers::Ports managers;

  // Every layer's stand-ins.
  static GameWiring StandIns();
  // Every layer's ports in use now.
  static GameWiring Current();
  // The names of the empty ports, layer by layer, as "core.cloudSave".
  std::vector<std::string> Missing() const;
};

// Hands every layer its ports. When any is empty, installs nothing and throws
// WiringError naming each empty one.
void InstallWiring(GameWiring wiring);

}  // namespace App
