#pragma once

#include <string>
#include <utility>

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

}  // namespace Platform
