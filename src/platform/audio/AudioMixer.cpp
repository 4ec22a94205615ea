/*
 * Builds a small tree of volume groups and maps exposed names to them. Setting a parameter changes
 * only its group; the effect on sub-groups appears when Gain walks up the parents during mixing.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/audio/AudioOutput.h"

namespace Platform {

// Decibels add up along the chain as linear factors multiply: -20 dB under a -20 dB parent gives
// 0.1 * 0.1 = 0.01. One silent group anywhere above mutes the result.
float AudioMixerGroup::Gain() const {
  float gain = 1;
  for (const AudioMixerGroup* g = this; g != nullptr; g = g->parent_) {
    if (g->decibels_ <= AudioMixer::kSilentDecibels) return 0;
    gain *= std::pow(10.0f, g->decibels_ / 20.0f);
  }
  return gain;
}

AudioMixer::AudioMixer() {
  // Must stay first, since Master() returns the front group. The groups are held by pointer, so
  // these addresses survive the vector's growth.
  groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
  AudioMixerGroup* master = groups_.back().get();
  groups_.push_back(std::make_unique<AudioMixerGroup>("Music", master));
  groups_.push_back(std::make_unique<AudioMixerGroup>("Sound", master));
  exposed_.emplace("MasterVolume", master);
  exposed_.emplace("MusicVolume", groups_[1].get());
  exposed_.emplace("SoundVolume", groups_[2].get());
}

AudioMixer& AudioMixer::Main() {
  static AudioMixer mixer;
  return mixer;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  auto it = exposed_.find(name);
  if (it == exposed_.end() || std::isnan(value)) return false;
  // The audio thread reads the volumes in Gain.
  AudioOutput::Lock lock;
  it->second->SetVolumeDecibels(value);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  auto it = exposed_.find(name);
  if (it == exposed_.end()) return false;
  value = it->second->VolumeDecibels();
  return true;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
  for (auto& g : groups_) {
    if (g->Name() == name) return g.get();
  }
  return nullptr;
}

void AudioMixer::Reset() {
  AudioOutput::Lock lock;
  for (auto& g : groups_) g->SetVolumeDecibels(0);
}

}  // namespace Platform
