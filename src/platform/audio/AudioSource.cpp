/*
 * Controls at most one AudioOutput voice through its id, with 0 for none. The id stays after a
 * clip runs out, so whether it plays is asked of AudioOutput. Clip, group and loop changes apply
 * from the next play, while volume also reaches the current voice.
 */
#include "platform/audio/AudioSource.h"

namespace Platform {

// Without this a looping voice would play on with nobody holding its id.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (voice_ != 0) AudioOutput::Instance().SetVolume(voice_, volume);
}

void AudioSource::PlayDelayed(double seconds) {
  Stop();
  ++playCount_;
  voice_ = AudioOutput::Instance().Start(clip_, group_, volume_, loop_, seconds);
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  AudioOutput::Instance().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::IsPlaying() const { return AudioOutput::Instance().IsActive(voice_); }
bool AudioSource::IsSounding() const { return AudioOutput::Instance().IsSounding(voice_); }

}  // namespace Platform
