#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzSupport {

// Stops the run with a message when a property of a fuzz target does not hold, so
// that the fuzzer keeps the input as a crash.
[[noreturn]] inline void Broken(const std::string& what) {
  std::fprintf(stderr, "property broken: %s\n", what.c_str());
  std::abort();
}

}  // namespace FuzzSupport
