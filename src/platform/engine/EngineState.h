#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/Vector2.h"

namespace Platform {

// What the engine's static classes keep between frames, in one place: the frame
// clock, the input queues, the frame loop's systems, the main-thread queue, the
// application events' subscribers, the object pools, the tweens and the random
// source. Each class's source file works on its part (`Time` on `engineState.time`,
// ...). `ResetEngineState` puts all of it back as at process start, and with it
// the scenes, the behaviours' step lists and the routines, which stay beside the
// code that tears them down (SceneManager.cpp, Lifecycle.cpp, Routine.cpp) and which
// `Engine::Reset` clears. The log keeps its own state, behind its own lock as worker
// threads write to it, and its own reset (Log.cpp).
struct EngineState {
  // Time
  struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
  };

  // Input
  struct InputQueues {
    std::vector<PointerEvent> queued;
    std::vector<PointerEvent> frame;
    std::vector<TextEvent> queuedText;
    std::vector<TextEvent> frameText;
    bool queuedBack = false;
    bool frameBack = false;
    Vector2 position;
    int held = 0;
    int width = 540;
    int height = 960;
  };

  // Engine: the systems of the frame loop.
  struct System {
    Engine::SystemId id;
    FramePhase phase;
    std::function<void()> run;
    bool removed = false;
  };
  struct Loop {
    // Owned one by one, so that a system keeps its place while it runs; a removed one
    // is marked and erased once no phase is running.
    std::vector<std::unique_ptr<System>> systems;
    Engine::SystemId nextId = 1;
    bool inFrame = false;
    FramePhase phase = FramePhase::Input;
    int running = 0;
  };

  // MainThreadQueue: filled by any thread, drained on the main thread.
  struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> queued;
    // Kept between drains so that a steady flow of answers allocates nothing.
    std::vector<std::function<void()>> running;
  };

  // Application
  enum class ApplicationEventKind { Focus, Pause, Quit, Stall };
  struct ApplicationSubscriber {
    Application::Id id;
    ApplicationEventKind kind;
    std::function<void(bool)> onBool;
    std::function<void()> onVoid;
  };
  struct ApplicationEvents {
    std::vector<ApplicationSubscriber> subscribers;
    Application::Id nextId = 1;
    bool quitRequested = false;
    bool quitDelivered = false;
    bool failed = false;
  };

  // ObjectPool
  struct PooledInstance {
    const void* key = nullptr;  // the prefab's shared data
    ObjectRef<GameObject> object;
    bool spawned = false;
    std::uint64_t spawnSerial = 0;
  };
  struct Pools {
    ObjectRef<GameObject> container;
    std::unordered_map<std::uint64_t, PooledInstance> instances;  // by instance id
    std::unordered_map<const void*, std::vector<std::uint64_t>> idle;
    std::uint64_t nextSerial = 1;
  };

  // Tweens
  enum class TweenKind { Scale, Pulse };
  struct Tween {
    std::uint64_t id;
    TweenKind kind;
    ObjectRef<GameObject> target;
    Vector2 from;  // the scale at the start (a pulse's base)
    Vector2 to;
    float factor = 1.0f;
    float duration = 0.0f;
    int cycles = 1;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    double elapsed = 0.0;
    bool finished = false;
  };
  struct TweenList {
    std::vector<Tween> tweens;
    std::uint64_t nextId = 1;
  };

  Clock time;
  InputQueues input;
  Loop loop;
  Queue queue;
  ApplicationEvents application;
  Pools pools;
  TweenList tweens;
  // Random: the source of every draw; a xoshiro256** seeded with 0 until set.
  std::unique_ptr<RandomSource> random = std::make_unique<XoshiroRandom>(0);
};

extern EngineState engineState;

// Back to the process-start state: no scenes, objects, routines, systems, queued
// work, subscribers, pools or tweens; the clock at frame 0; the random source seeded
// with 0.
void ResetEngineState();

}  // namespace Platform
