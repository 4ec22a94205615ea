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

// The game's sounds, synthesised on first use: "click", "pickup", "explosion" and the
// loopable "music".
class AudioClips {
 public:
  // The named clip, or nullptr when there is none of that name.
  static std::shared_ptr<const AudioClip> Get(const std::string& name);
};

}  // namespace Platform
