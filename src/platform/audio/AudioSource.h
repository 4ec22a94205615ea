#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"

namespace Platform {

struct AudioClip;
class AudioMixerGroup;

// Plays one clip through a mixer group, now or after a delay; playing again restarts it.
class AudioSource {
 public:
  AudioSource() = default;
  AudioSource(std::shared_ptr<const AudioClip> clip, AudioMixerGroup* group)
      : clip_(std::move(clip)), group_(group) {}
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetGroup(AudioMixerGroup* group) { group_ = group; }
  AudioMixerGroup* Group() const { return group_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  void Play() { PlayDelayed(0); }
  // Starts the clip `seconds` from now (a running one is stopped first).
  void PlayDelayed(double seconds);
  void Stop();
  // True from Play until Stop or the end of a non-looping clip (also while waiting for
  // the delay to pass).
  bool IsPlaying() const;
  // True once the clip is actually sounding (the delay has passed).
  bool IsSounding() const;
  // How many times Play or PlayDelayed was called.
  int PlayCount() const { return playCount_; }

 private:
  std::shared_ptr<const AudioClip> clip_;
  AudioMixerGroup* group_ = nullptr;
  float volume_ = 1;
  bool loop_ = false;
  AudioOutput::VoiceId voice_ = 0;
  int playCount_ = 0;
};

}  // namespace Platform
