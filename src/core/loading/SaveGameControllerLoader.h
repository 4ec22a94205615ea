#pragma once

#include "platform/engine/Behaviour.h"

namespace Core {

// Makes the live save record exist before the main scene begins to load: wires the
// save controller to the object pool and the scene reload, sets up the save store
// and reads the save (or makes a new one).
//
// When the save store's settings are invalid (e.g. no valid password), the error is
// logged, the game runs on a new record it cannot save, and the run is asked to end.
class SaveGameControllerLoader : public Platform::Behaviour {
 public:
  void Awake() override;
};

}  // namespace Core
