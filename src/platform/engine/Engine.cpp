/*
 * Runs the frame loop by alternating the engine's own work for a phase with the systems registered
 * for it. RunFrame fixes the order, and RunSystems calls the matching systems from one shared
 * list. Systems may add or remove systems while running: additions go to the end of the list, and
 * removals are only marked until no phase is running. Shutdown and Reset both end with a fresh
 * Loop.
 */
#include "platform/engine/Engine.h"

#include <memory>
#include <vector>

#include "platform/engine/EngineState.h"
#include "platform/engine/Input.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"

namespace Platform {

namespace {

using System = EngineState::System;
using Loop = EngineState::Loop;

Loop& loop = engineState.loop;

void EraseRemoved() {
  // running is above 0 while RunSystems iterates. Erasing then would shift the indexes and could
  // free the std::function being executed.
  if (loop.running == 0) {
    std::erase_if(loop.systems, [](const std::unique_ptr<System>& s) { return s->removed; });
  }
}

void RunSystems(FramePhase phase) {
  loop.phase = phase;
  // The systems there when the phase began: one added now runs from the next time.
  ++loop.running;
  const std::size_t count = loop.systems.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The reference stays valid if the system adds others: the vector may reallocate, but each
    // System has its own heap allocation.
    System& s = *loop.systems[i];
    if (s.phase == phase && !s.removed) Lifecycle::Call(s.run);
  }
  --loop.running;
  EraseRemoved();
}

}  // namespace

Engine::SystemId Engine::AddSystem(FramePhase phase, std::function<void()> system) {
  const SystemId id = loop.nextId++;
  loop.systems.push_back(std::make_unique<System>(System{id, phase, std::move(system)}));
  return id;
}

void Engine::RemoveSystem(SystemId id) {
  for (const auto& s : loop.systems) {
    // Marking is enough to stop it: a system removed by an earlier one in the same phase is
    // skipped when its turn comes.
    if (s->id == id) s->removed = true;
  }
  EraseRemoved();
}

void Engine::RunFrame(double unscaledDelta) {
  if (loop.inFrame) {
    Debug::LogError("Engine::RunFrame called inside a frame; ignored.");
    return;
  }
  loop.inFrame = true;
  // Negative deltas become 0 too: -0.5 fails the comparison, as NaN does, so time never runs
  // backwards here.
  Time::BeginFrame(unscaledDelta >= 0.0 ? unscaledDelta : 0.0);  // also NaN to 0
  SceneManager::ProcessLoads();
  // Taken after ProcessLoads, so behaviours enabled by a scene activated in this frame already
  // step in it.
  Lifecycle::TakeSnapshot();

  // Set here as well as in RunSystems, so that currentPhase is right during the engine's own work,
  // which comes before the systems.
  loop.phase = FramePhase::Input;
  Input::BeginFrame();
  RunSystems(FramePhase::Input);

  loop.phase = FramePhase::Fixed;
  Lifecycle::StartPass();
  Lifecycle::FixedPass();
  RunSystems(FramePhase::Fixed);

  loop.phase = FramePhase::Update;
  Lifecycle::UpdatePass();
  RunSystems(FramePhase::Update);
  MainThreadQueue::Drain();

  loop.phase = FramePhase::Routines;
  Routines::ResumeTimed();
  RunSystems(FramePhase::Routines);

  loop.phase = FramePhase::EndOfFrame;
  Routines::ResumeEndOfFrame();
  RunSystems(FramePhase::EndOfFrame);

  loop.phase = FramePhase::Tweens;
  Tweens::Advance();
  RunSystems(FramePhase::Tweens);

  // Flushed before Render so that drawing doesn't meet objects destroyed earlier in the frame. The
  // phase still reads Tweens here, as RunSystems sets Render.
  Lifecycle::FlushDestroyed();
  RunSystems(FramePhase::Render);
  Lifecycle::FlushDestroyed();

  Lifecycle::Compact();
  loop.inFrame = false;
}

void Engine::RunFrames(int count, double unscaledDelta) {
  for (int i = 0; i < count; ++i) RunFrame(unscaledDelta);
}

bool Engine::inFrame() { return loop.inFrame; }

FramePhase Engine::currentPhase() { return loop.phase; }

void Engine::FlushDestroyed() {
  if (Lifecycle::inCallback()) {
    // Game code is on the stack and may belong to an object that would be freed.
    Debug::LogWarning("Engine::FlushDestroyed inside a callback; the frame's own flush does it.");
    return;
  }
  Lifecycle::FlushDestroyed();
  // Inside a frame, compaction is left to the end of RunFrame.
  if (!loop.inFrame) Lifecycle::Compact();
}

void Engine::Shutdown() {
  // Has to come before Reset, which frees what is left without calling OnDisable or OnDestroy.
  SceneManager::UnloadAll();
  Reset();
}

void Engine::Reset() {
  MainThreadQueue::Clear();
  Routines::Clear();
  SceneManager::Clear();
  Lifecycle::Clear();
  loop = Loop{};
}

}  // namespace Platform
