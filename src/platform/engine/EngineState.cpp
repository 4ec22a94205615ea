/*
 * Defines the single engineState object and the reset that restores it, part by part, to its
 * starting values. A static initializer hands that reset to StaticRegistry, so no explicit setup
 * call is needed.
 */
#include "platform/engine/EngineState.h"

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/StaticRegistry.h"

namespace Platform {

EngineState engineState;

void ResetEngineState() {
  Application::Clear();
  Engine::Reset();
  Input::Clear();
  MainThreadQueue::Clear();
  ObjectPool::Clear();
  Random::InitState(0);
  engineState.time = {};
  Tweens::Clear();
}

namespace {
const bool registered = StaticRegistry::Register(&ResetEngineState);
}  // namespace

}  // namespace Platform
