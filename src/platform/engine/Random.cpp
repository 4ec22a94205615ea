/*
 * Supplies random numbers through one replaceable global source. The static Random functions
 * forward to whatever source the engine state holds: a seeded XoshiroRandom, or another one put in
 * by SetSource, such as ScriptedRandom, which plays back queued numbers and checks them against
 * the requested range. The global source must not be null, since the forwarding calls do not
 * check.
 */
#include "platform/engine/Random.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "platform/engine/EngineState.h"

namespace Platform {

namespace {

// Advances `x` as well as returning a mixed value, so repeated calls walk along one sequence.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// `k` must be 1 to 63: at 0 the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::unique_ptr<RandomSource>& global() { return engineState.random; }

std::string Number(double v) { return std::to_string(v); }

}  // namespace

// Four successive outputs fill the state. They differ from one another, so even seed 0 cannot give
// the all-zero state, which the generator would never leave.
void XoshiroRandom::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& word : s_) word = SplitMix64(x);
}

std::uint64_t XoshiroRandom::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  // Taken before the steps below change s_[1]; their order is part of the algorithm, and changing
  // it changes the draws of every seed.
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

float XoshiroRandom::UnitFloat(std::uint64_t bits) {
  const auto k = static_cast<float>(bits >> 40);  // 24 bits: exact in a float
  return k / 16777215.0f;
}

float XoshiroRandom::Value() { return UnitFloat(Next()); }

float XoshiroRandom::Range(float a, float b) {
  const float t = Value();
  // a*(1-t) + b*t gives exactly a at t = 0 and exactly b at t = 1.
  const float v = a * (1.0f - t) + b * t;
  // Rounding in the sum may land just outside the ends; the clamp also handles a > b.
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

int XoshiroRandom::Range(int a, int b) {
  if (a == b) return a;
  const bool reversed = b < a;
  // Worked in 64 bits, so the widest int range does not overflow. Range(5, 2) gives low 3 and span
  // 3, so 3, 4 or 5; the threshold is then 1, and only a raw 0 is drawn again.
  const std::int64_t low = reversed ? std::int64_t{b} + 1 : a;
  const std::uint64_t span =
      static_cast<std::uint64_t>(reversed ? std::int64_t{a} - b : std::int64_t{b} - a);
  // Unbiased: skip the 2^64 mod span lowest values, leaving whole blocks of span.
  const std::uint64_t threshold = (std::uint64_t{0} - span) % span;
  std::uint64_t x = Next();
  while (x < threshold) x = Next();
  return static_cast<int>(low + static_cast<std::int64_t>(x % span));
}

double ScriptedRandom::Take(const Call& call, double low, double high, bool highIncluded) {
  // Recorded before the checks, so a call that throws still shows in calls().
  calls_.push_back(call);
  const std::string what =
      "ScriptedRandom: " + call.kind + " draw(" + Number(call.a) + ", " + Number(call.b) + ")";
  if (draws_.empty()) throw std::logic_error(what + " with no scripted draw left");
  const double v = draws_.front();
  draws_.pop_front();
  // With equal ends the upper one is allowed: Range(4, 4) accepts a scripted 4, and uses it up.
  if (v < low || v > high || (!highIncluded && v == high && low != high)) {
    throw std::logic_error(what + " got " + Number(v) + ", outside its range");
  }
  return v;
}

float ScriptedRandom::Value() {
  return static_cast<float>(Take({"value", 0.0, 1.0}, 0.0, 1.0, true));
}

float ScriptedRandom::Range(float a, float b) {
  return static_cast<float>(Take({"float", a, b}, std::min(a, b), std::max(a, b), true));
}

int ScriptedRandom::Range(int a, int b) {
  if (b < a) {
    // The reversed range excludes b: Range(5, 2) accepts 3 to 5. A fractional draw is truncated by
    // the cast.
    return static_cast<int>(Take({"int", double(a), double(b)}, double(b) + 1, double(a), true));
  }
  return static_cast<int>(Take({"int", double(a), double(b)}, a, b, false));
}

float Random::value() { return global()->Value(); }
float Random::Range(float a, float b) { return global()->Range(a, b); }
int Random::Range(int a, int b) { return global()->Range(a, b); }

void Random::InitState(std::uint64_t seed) { global() = std::make_unique<XoshiroRandom>(seed); }

std::uint64_t Random::InitFromEntropy() {
  std::random_device device;
  const std::uint64_t seed = (std::uint64_t{device()} << 32) ^ device();
  InitState(seed);
  return seed;
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
  // A null source is ignored and the current one stays.
  if (source) global() = std::move(source);
}

RandomSource& Random::source() { return *global(); }

}  // namespace Platform
