// The cost of one engine frame with no game in it: the frame loop itself, and the
// same with 1,000 idle objects (each with a behaviour whose steps do nothing).
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

class Idle : public Platform::Behaviour {};

void BM_EmptyEngineFrame(benchmark::State& state) {
  Platform::Engine::Reset();
  const auto objects = state.range(0);
  for (std::int64_t i = 0; i < objects; ++i) {
    Platform::GameObject::Create("Idle")->AddComponent<Idle>();
  }
  Platform::Engine::RunFrame(1.0 / 60.0);  // every Start out of the way
  for (auto _ : state) Platform::Engine::RunFrame(1.0 / 60.0);
  state.counters["objects"] = static_cast<double>(objects);
  Platform::Engine::Reset();
}

BENCHMARK(BM_EmptyEngineFrame)->Arg(0)->Arg(1000);

}  // namespace

