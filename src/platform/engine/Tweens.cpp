/*
 * Animates the scale of game objects from one list in the engine state. Starting a tween ends the
 * object's earlier one, takes the current scale as its base and applies it at once; Advance then
 * adds frame time to each entry and applies it again. Loops only mark entries as finished and
 * erase them afterwards, so the list keeps its shape while it is walked. A tween whose target
 * reference gives null ends without touching a transform.
 */
#include "platform/engine/Tweens.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/EngineState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {

using Kind = EngineState::TweenKind;
using Tween = EngineState::Tween;
using State = EngineState::TweenList;

State& state = engineState.tweens;

float Eased(Ease ease, float t) {
  // The slope is 0 at both ends; t = 0.25 gives 0.0625 * 2.5 = 0.15625.
  if (ease == Ease::Smooth) return t * t * (3.0f - 2.0f * t);
  return t;
}

// A pulse returns to its base whatever `complete` says; a scale tween stopped without it stays at
// the size it had reached.
void Finish(Tween& tween, bool complete) {
  tween.finished = true;
  GameObject* o = tween.target.get();
  if (!o) return;
  if (tween.kind == Kind::Pulse) {
    o->transform()->localScale = tween.from;
  } else if (complete) {
    o->transform()->localScale = tween.to;
  }
}

// Applies the tween at its elapsed time; returns false once it is done.
bool Apply(Tween& tween) {
  GameObject* o = tween.target.get();
  if (!o) return false;
  Transform& t = *o->transform();
  if (tween.kind == Kind::Scale) {
    if (tween.duration <= 0.0f || tween.elapsed >= tween.duration) {
      t.localScale = tween.to;
      return false;
    }
    const float e = Eased(tween.ease, static_cast<float>(tween.elapsed / tween.duration));
    t.localScale = {tween.from.x + (tween.to.x - tween.from.x) * e,
                    tween.from.y + (tween.to.y - tween.from.y) * e};
    return true;
  }
  if (tween.duration <= 0.0f) {
    t.localScale = tween.from;
    return false;
  }
  const double cyclesDone = tween.elapsed / tween.duration;
  if (tween.cycles > 0 && cyclesDone >= tween.cycles) {
    t.localScale = tween.from;
    return false;
  }
  // With a duration of 0.5 s, 0.75 s elapsed is 1.5 cycles, so the phase is 0.5, the sine peaks at
  // 1 and the scale is from * factor.
  const double phase = cyclesDone - std::floor(cyclesDone);
  const float k =
      1.0f + (tween.factor - 1.0f) * static_cast<float>(std::sin(std::numbers::pi * phase));
  t.localScale = tween.from * k;
  return true;
}

TweenHandle Add(Tween tween) {
  // Must run before `from` is read: stopping a pulse restores its base, and the new tween would
  // otherwise start from the enlarged or shrunken size.
  Tweens::StopAll(tween.target.get());
  GameObject* o = tween.target.get();
  tween.from = o->transform()->localScale;
  tween.id = state.nextId++;
  const TweenHandle handle{tween.id};
  state.tweens.push_back(tween);
  // A duration of 0 or less is done on this first call, so no entry stays and the handle is empty.
  if (!Apply(state.tweens.back())) {
    state.tweens.pop_back();
    return {};
  }
  return handle;
}

}  // namespace

TweenHandle Tweens::ScaleTo(GameObject* target, Vector2 to, float duration, Ease ease,
                            bool unscaledTime) {
  if (!target) return {};
  Tween tween{};
  tween.kind = Kind::Scale;
  tween.target = target;
  tween.to = to;
  tween.duration = duration;
  tween.ease = ease;
  tween.unscaled = unscaledTime;
  return Add(tween);
}

TweenHandle Tweens::Pulse(GameObject* target, float factor, float duration, int cycles,
                          bool unscaledTime) {
  if (!target) return {};
  Tween tween{};
  tween.kind = Kind::Pulse;
  tween.target = target;
  tween.factor = factor;
  tween.duration = duration;
  tween.cycles = cycles < 0 ? 0 : cycles;
  tween.unscaled = unscaledTime;
  return Add(tween);
}

void Tweens::Stop(TweenHandle handle, bool complete) {
  for (Tween& t : state.tweens) {
    if (t.id == handle.id && !t.finished) Finish(t, complete);
  }
  std::erase_if(state.tweens, [](const Tween& t) { return t.finished; });
}

void Tweens::StopAll(GameObject* target, bool complete) {
  if (!target) return;
  for (Tween& t : state.tweens) {
    if (t.target.get() == target && !t.finished) Finish(t, complete);
  }
  std::erase_if(state.tweens, [](const Tween& t) { return t.finished; });
}

bool Tweens::IsRunning(TweenHandle handle) {
  for (const Tween& t : state.tweens) {
    // An entry can outlive its object until the next Advance, so the target is tested too.
    if (t.id == handle.id) return !t.finished && t.target;
  }
  return false;
}

std::size_t Tweens::Count() { return state.tweens.size(); }

void Tweens::Advance() {
  const double scaled = Time::deltaTime();
  const double unscaled = Time::unscaledDeltaTime();
  for (Tween& t : state.tweens) {
    if (t.finished) continue;
    t.elapsed += t.unscaled ? unscaled : scaled;
    if (!Apply(t)) t.finished = true;
  }
  std::erase_if(state.tweens, [](const Tween& t) { return t.finished; });
}

// The id counter starts over as well, so handles from before this call must not be used again.
void Tweens::Clear() { state = State{}; }

}  // namespace Platform
