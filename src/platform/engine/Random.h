#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// A source of uniform draws. Float draws include both ends; integer draws include
// the lower end and exclude the upper one.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // In [0, 1].
  virtual float Value() = 0;
  // In [min(a, b), max(a, b)].
  virtual float Range(float a, float b) = 0;
  // In [a, b) for a < b; a when a == b; in (b, a] for b < a.
  virtual int Range(int a, int b) = 0;
};

// xoshiro256** seeded through splitmix64, with our own mapping to floats and ints,
// so that a seed gives the same draws on every platform.
class XoshiroRandom : public RandomSource {
 public:
  explicit XoshiroRandom(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t Next();

  float Value() override;
  float Range(float a, float b) override;
  int Range(int a, int b) override;

  // The mapping of 64 raw bits to a float in [0, 1]: the top 24 bits k give
  // k / (2^24 - 1), so 0 and 1 are both reachable.
  static float UnitFloat(std::uint64_t bits);

 private:
  std::uint64_t s_[4];
};

// A queue of scripted draws for unit tests. Each call takes the next queued number
// and returns it as the requested type; an empty queue or a number outside the
// requested range throws std::logic_error, naming the call. Records each call.
class ScriptedRandom : public RandomSource {
 public:
  struct Call {
    std::string kind;  // "value", "float" or "int"
    double a = 0.0;
    double b = 0.0;
  };

  explicit ScriptedRandom(std::vector<double> draws = {}) : draws_(draws.begin(), draws.end()) {}
  void Push(double draw) { draws_.push_back(draw); }
  std::size_t remaining() const { return draws_.size(); }
  const std::vector<Call>& calls() const { return calls_; }

  float Value() override;
  float Range(float a, float b) override;
  int Range(int a, int b) override;

 private:
  double Take(const Call& call, double low, double high, bool highIncluded);
  std::deque<double> draws_;
  std::vector<Call> calls_;
};

// The game's one global uniform random source. By default a XoshiroRandom; the
// driver seeds it from entropy, or from --seed. Tests may install another source.
// Reset (StaticRegistry) restores a XoshiroRandom with seed 0.
class Random {
 public:
  static float value();
  static float Range(float a, float b);
  static int Range(int a, int b);

  // Replaces the source by a XoshiroRandom with this seed.
  static void InitState(std::uint64_t seed);
  // Seeds from the operating system's entropy; returns the seed used.
  static std::uint64_t InitFromEntropy();
  // Installs a source (e.g. a ScriptedRandom) and returns a pointer to it.
  template <class T>
  static T* Install(std::unique_ptr<T> source) {
    T* raw = source.get();
    SetSource(std::move(source));
    return raw;
  }
  static void SetSource(std::unique_ptr<RandomSource> source);
  static RandomSource& source();
};

}  // namespace Platform
