#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// A mixer group: a volume in decibels applied to every source routed to it and to its
// sub-groups.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, AudioMixerGroup* parent)
      : name_(std::move(name)), parent_(parent) {}

  const std::string& Name() const { return name_; }
  AudioMixerGroup* Parent() const { return parent_; }
  float VolumeDecibels() const { return decibels_; }
  void SetVolumeDecibels(float db) { decibels_ = db; }
  // The linear gain of this group and all above it; -80 dB and below is silence.
  float Gain() const;

 private:
  std::string name_;
  AudioMixerGroup* parent_;
  float decibels_ = 0;
};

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
