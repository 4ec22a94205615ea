#pragma once

#include <cstdint>

namespace Platform {

// Frame time, latched once at the start of each frame. deltaTime = unscaledDeltaTime
// * timeScale, computed in single precision; time and unscaledTime add the frame
// times up in double. A time-scale change is read back at once by timeScale() but
// affects deltaTime from the next frame on.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  // Scaled and unscaled time since the engine started (at the current frame).
  static double time();
  static double unscaledTime();
  // Frames begun so far: 0 before the first frame, 1 during the first.
  static std::int64_t frameCount();
  // The frame-rate cap honoured by the window driver (<= 0: none). Headless ignores it.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // The most frames one run or command may ask for (over 500 years at 1/60 s).
  static constexpr std::int64_t kMaxFrames = 1'000'000'000'000;
  // The whole frames of `frameTime` that cover `seconds` (with a small allowance,
  // so that 1 s at 1/60 s is 60 frames), or -1 when that is more than kMaxFrames,
  // negative or not a number.
  static std::int64_t FramesCovering(double seconds, double frameTime);

  // Engine: begins a frame of `unscaledDelta` seconds.
  static void BeginFrame(double unscaledDelta);
};

}  // namespace Platform
