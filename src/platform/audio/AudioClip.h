#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

// A mono sound in 32-bit float samples at AudioClip::kSampleRate.
struct AudioClip {
  static constexpr int kSampleRate = 44100;

  std::string name;
  std::vector<float> samples;

  double Length() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// The game's sounds: "click", "pickup", "explosion" and the loopable "music". They are
// made once, on first use or ahead of it on a worker thread, and kept in the cache
// folder (CacheFile "sounds.cache") for the next run of the same code.
class AudioClips {
 public:
  // Starts making them on a worker thread (start-up calls it first thing).
  static void MakeAhead();
  // The named clip, or nullptr when there is none of that name; waits for them when
  // they are being made.
  static std::shared_ptr<const AudioClip> Get(const std::string& name);
};

}  // namespace Platform
