/*
 * Keeps the frame clock in the shared engine state: BeginFrame stores one frame's deltas and adds
 * them to the running totals, and the getters return those stored values until it is called again.
 */
#include "platform/engine/Time.h"

#include <cmath>

#include "platform/engine/EngineState.h"

namespace Platform {

namespace {

EngineState::Clock& clock = engineState.time;

}  // namespace

float Time::deltaTime() { return clock.deltaTime; }
float Time::unscaledDeltaTime() { return clock.unscaledDeltaTime; }
float Time::timeScale() { return clock.timeScale; }
void Time::SetTimeScale(float scale) {
  clock.timeScale = scale >= 0.0f ? scale : 0.0f;  // negative and NaN give 0
}
double Time::time() { return clock.time; }
double Time::unscaledTime() { return clock.unscaledTime; }
std::int64_t Time::frameCount() { return clock.frameCount; }
int Time::targetFrameRate() { return clock.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { clock.targetFrameRate = framesPerSecond; }

void Time::BeginFrame(double unscaledDelta) {
  clock.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  clock.deltaTime = clock.unscaledDeltaTime * clock.timeScale;
  // Both totals add the rounded float deltas just stored, not the double argument, so they match
  // the sum of the deltas callers saw.
  clock.unscaledTime += static_cast<double>(clock.unscaledDeltaTime);
  clock.time += static_cast<double>(clock.deltaTime);
  ++clock.frameCount;
}

std::int64_t Time::FramesCovering(double seconds, double frameTime) {
  // The negated comparisons also send NaN to -1.
  if (!(seconds >= 0) || !(frameTime > 0)) return -1;
  // The slack absorbs rounding in the division: a quotient of 60.0000000001 gives 60 frames, not
  // 61.
  const double frames = std::ceil(seconds / frameTime - 1e-9);
  // Compared as a double before any conversion, which would be undefined beyond the range.
  if (!(frames <= static_cast<double>(kMaxFrames))) return -1;
  return frames < 0 ? 0 : static_cast<std::int64_t>(frames);
}

}  // namespace Platform
