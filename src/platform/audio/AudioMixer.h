#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace Platform {

// A mixer of named groups ("Master" with "Music" and "Sound" below it) and float
// parameters exposed by name, each one the volume of a group in decibels. The game's
// mixer exposes "MasterVolume", "MusicVolume" and "SoundVolume", all 0 dB at start.
class AudioMixer {
 public:
  static constexpr float kSilentDecibels = -80.0f;

  AudioMixer();

  // The game's one mixer.
  static AudioMixer& Main();

  // Sets an exposed parameter; false (and nothing changes) for an unknown name or a NaN.
  bool SetFloat(std::string_view name, float value);
  // Reads an exposed parameter into `value`; false for an unknown name.
  bool GetFloat(std::string_view name, float& value) const;

  AudioMixerGroup* FindGroup(std::string_view name);
  AudioMixerGroup* Master() { return groups_.front().get(); }

  // Back to the state at start: every group at 0 dB.
  void Reset();

 private:
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;
};

}  // namespace Platform
