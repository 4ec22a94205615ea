#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

namespace RoundTest {

// A random source for round tests: integer draws (the percent rolls) come from a
// queue and then a default of 99, so every roll fails unless a test queues a 0; float
// draws come from their own queue and then the range's lower end.
class ControlledRandom : public Platform::RandomSource {
 public:
  std::deque<int> ints;
  std::deque<float> floats;
  int defaultInt = 99;
  std::size_t intDraws = 0;
  std::size_t floatDraws = 0;
  std::vector<std::pair<float, float>> floatRanges;  // the (a, b) of each float draw

  float Value() override { return Range(0.0f, 1.0f); }
  float Range(float a, float b) override {
    ++floatDraws;
    floatRanges.emplace_back(a, b);
    if (floats.empty()) return a < b ? a : b;
    const float v = floats.front();
    floats.pop_front();
    return v;
  }
  int Range(int a, int b) override {
    (void)a;
    (void)b;
    ++intDraws;
    if (ints.empty()) return defaultInt;
    const int v = ints.front();
    ints.pop_front();
    return v;
  }
};

}  // namespace RoundTest
