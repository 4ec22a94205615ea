#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

struct AudioClip;
class AudioMixerGroup;

// Plays voices (a clip routed to a mixer group, started at a time on the audio clock)
// through SDL's audio device, or silently when there is no device (headless runs, or
// no sound hardware): then the clock is advanced by each frame's unscaled time and
// voices end when their clip would have ended, so the state is the same either way.
// The device is opened with the first voice when the game has a window.
class AudioOutput {
 public:
  using VoiceId = std::uint64_t;

  // Holds the audio thread off while the voice list or the mixer's volumes change.
  class Lock {
   public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
  };

  static AudioOutput& Instance();

  // Opens the default audio device. On failure says so on the console (SDL's reason
  // goes to the log) and stays silent.
  bool OpenDevice();
  void CloseDevice();
  bool IsSilent() const { return device_ == 0; }

  // Silent mode only: moves the audio clock on by `seconds` (the frame's unscaled time).
  void Advance(double seconds);
  // Seconds of audio played (or counted) since start.
  double Clock() const;

  // Schedules a clip `delay` seconds from now. Returns the voice's id.
  VoiceId Start(std::shared_ptr<const AudioClip> clip, AudioMixerGroup* group, float volume,
                bool loop, double delay);
  void Stop(VoiceId id);
  // True from Start until the voice is stopped or its (non-looping) clip has ended.
  bool IsActive(VoiceId id) const;
  // True once the voice's start time has been reached and while it is active.
  bool IsSounding(VoiceId id) const;
  void SetVolume(VoiceId id, float volume);

  // Stops every voice and sets the clock back to 0 (tests).
  void Reset();

  // Mixes `frames` mono samples into `out` and moves the clock on (the device calls this).
  void Mix(float* out, int frames);

 private:
  AudioOutput() = default;

  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    AudioMixerGroup* group = nullptr;
    float volume = 1;
    bool loop = false;
    std::int64_t startSample = 0;
    std::size_t position = 0;
  };
  void EndFinishedVoices();

  std::uint32_t device_ = 0;
  std::int64_t clockSamples_ = 0;
  double pendingSeconds_ = 0;
  VoiceId nextId_ = 1;
  std::vector<Voice> voices_;
};

}  // namespace Platform
