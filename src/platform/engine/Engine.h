#pragma once

#include <functional>

namespace Platform {

// The phases of a frame, in order. Systems added to a phase run after the engine's
// own work of that phase, in the order they were added.
enum class FramePhase {
  Input,       // app and pointer events of this frame (Input::events()); the UI hooks in here
  Fixed,       // Start of new behaviours, then FixedUpdate; physics and triggers hook in here
  Update,      // Update of every behaviour
  Routines,    // timed routines whose waits elapsed
  EndOfFrame,  // routines waiting for the end of the frame
  Tweens,      // scale and pulse tweens
  Render,      // drawing (after the frame's deferred destroys)
};

// The frame loop. One frame, fixed and in this order:
//  1. latch the frame time (Time);
//  2. scene step: pending scene loads and activations (SceneManager);
//  3. snapshot the active behaviours: only those enabled before this point take steps
//     in this frame; one deactivated or destroyed earlier in the frame is skipped;
//  4. Input phase;
//  5. Fixed phase: Start for each behaviour not yet started, then FixedUpdate;
//  6. Update phase;
//  7. the main-thread queue is drained: answers of work done on other threads
//     (backend requests) complete their pending results (MainThreadQueue, Pending);
//  8. Routines phase: routines whose waits (seconds, realtime, next frame, until)
//     elapsed, in the order they were started;
//  9. EndOfFrame phase: routines waiting for the end of the frame;
// 10. Tweens phase;
// 11. deferred destroys are carried out;
// 12. Render phase; destroys requested while rendering are carried out after it.
class Engine {
 public:
  using SystemId = int;

  static SystemId AddSystem(FramePhase phase, std::function<void()> system);
  static void RemoveSystem(SystemId id);

  // Runs one frame of `unscaledDelta` seconds.
  static void RunFrame(double unscaledDelta);
  static void RunFrames(int count, double unscaledDelta);

  // True while RunFrame runs.
  static bool inFrame();
  static FramePhase currentPhase();

  // Carries out pending destroys now (between frames, outside callbacks; RunFrame
  // does it itself).
  static void FlushDestroyed();

  // Ends a run: destroys every object with OnDisable and OnDestroy (active scene
  // first, then the kept set), then resets the engine.
  static void Shutdown();

  // Frees all scenes, objects, routines, systems, tweens and the work queued for
  // the main thread and restores the clock, with no lifecycle calls. Registered
  // with StaticRegistry.
  static void Reset();
};

}  // namespace Platform
