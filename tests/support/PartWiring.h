#pragma once

#include <utility>

#include "app/GameWiring.h"

namespace TestSupport {

// The app's wiring of the parts a test runs, over the ports in use now, as in
//   TestSupport::WirePart([](App::GameWiring& wiring) { App::MainGameScene::Wire(wiring); });
// Installed as it is: what the test leaves out keeps its stand-in (the game's start
// instead requires every port, App::InstallWiring).
template <class Fill>
void WirePart(Fill&& fill) {
  App::GameWiring wiring = App::GameWiring::Current();
  std::forward<Fill>(fill)(wiring);
  Calculators::Ports::Install(std::move(wiring.calculators));
  Core::Ports::Install(std::move(wiring.core));
  Round::Ports::Install(std::move(wiring.round));
  Progression::Ports::Install(std::move(wiring.progression));
  Managers::Ports::Install(std::move(wiring.managers));
}

}  // namespace TestSupport
