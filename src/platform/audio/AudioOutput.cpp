/*
 * Keeps a list of voices and one sample clock, driven in one of two ways. With a device open, SDL
 * calls Callback, which has Mix add up the voices and move the clock; without one, a frame system
 * calls Advance, which only counts. Start sets up whichever is needed. The audio thread shares the
 * voices, the clock and the mixer volumes with the game, so Start, Stop, Reset and the queries
 * hold a Lock.
 */
#include "platform/audio/AudioOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Window.h"

namespace Platform {

namespace {

// `len` is in bytes and a frame is two floats, so 8192 bytes are 1024 frames. Mix adds into its
// buffer, which is why `mono` is zeroed first, and the sum of several voices can pass 1, hence the
// clamp before both channels get the same sample.
void Callback(void*, Uint8* stream, int len) {
  int frames = len / static_cast<int>(sizeof(float) * 2);
  static thread_local std::vector<float> mono;
  mono.assign(static_cast<std::size_t>(frames), 0.0f);
  AudioOutput::Instance().Mix(mono.data(), frames);
  auto* out = reinterpret_cast<float*>(stream);
  for (int i = 0; i < frames; ++i) {
    float v = std::clamp(mono[static_cast<std::size_t>(i)], -1.0f, 1.0f);
    out[2 * i] = v;
    out[2 * i + 1] = v;
  }
}

// The frame step that moves the silent clock on; added with the first voice.
Engine::SystemId clockSystem = 0;
// Opening is tried once per run; the reset below leaves this set.
bool deviceTried = false;

// The audio's one reset: the mixer (it is mixed only here), then the output.
const bool kOutputReset = StaticRegistry::Register([] {
  AudioMixer::Main().Reset();
  if (clockSystem != 0) Engine::RemoveSystem(clockSystem);
  // Zeroed so that the next silent Start adds the system again.
  clockSystem = 0;
  AudioOutput::Instance().Reset();
});

}  // namespace

// Does nothing without a device, as no audio thread runs then. device_ must not change while a
// Lock is held, or the lock and unlock would not pair up.
AudioOutput::Lock::Lock() {
  std::uint32_t device = AudioOutput::Instance().device_;
  if (device != 0) SDL_LockAudioDevice(device);
}

AudioOutput::Lock::~Lock() {
  std::uint32_t device = AudioOutput::Instance().device_;
  if (device != 0) SDL_UnlockAudioDevice(device);
}

AudioOutput& AudioOutput::Instance() {
  static AudioOutput output;
  (void)kOutputReset;
  return output;
}

namespace {

// The console says it in one plain line; SDL's reason goes to the log.
void NoSound(const char* why) {
  Debug::Log(std::string(why) + " (" + SDL_GetError() + "); the game plays silently");
  std::fputs("ovrelux: no sound device: playing without sound\n", stderr);
}

}  // namespace

bool AudioOutput::OpenDevice() {
  if (device_ != 0) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    NoSound("No audio");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  SDL_AudioSpec have{};
  // The last 0 allows no changes to the format, so SDL converts where needed and Callback can rely
  // on stereo floats at kSampleRate.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    NoSound("No audio device");
    return false;
  }
  device_ = device;
  // SDL opens a device paused; callbacks begin here, after device_ is set.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::CloseDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void AudioOutput::Advance(double seconds) {
  // Written this way round so that a NaN is refused too.
  if (device_ != 0 || !(seconds > 0)) return;
  pendingSeconds_ += seconds;
  // Only whole samples move the clock, and the rest is carried to the next frame: 0.01001 s is
  // 441.441 samples, so 441 count now and 0.441 stays pending. Without the carry the clock would
  // fall behind.
  auto whole = static_cast<std::int64_t>(pendingSeconds_ * AudioClip::kSampleRate);
  pendingSeconds_ -= static_cast<double>(whole) / AudioClip::kSampleRate;
  clockSamples_ += whole;
  for (Voice& v : voices_) {
    std::int64_t played = clockSamples_ - v.startSample;
    if (played > 0) v.position = static_cast<std::size_t>(played);
  }
  EndFinishedVoices();
}

double AudioOutput::Clock() const {
  Lock lock;
  return static_cast<double>(clockSamples_) / AudioClip::kSampleRate;
}

AudioOutput::VoiceId AudioOutput::Start(std::shared_ptr<const AudioClip> clip,
                                        AudioMixerGroup* group, float volume, bool loop,
                                        double delay) {
  // 0 is never a voice's id, as nextId_ starts at 1, so callers can use it for "no voice".
  if (!clip || clip->samples.empty()) return 0;
  // Sound is played when the game has a window; headless runs stay silent.
  if (!deviceTried && Window::Native() != nullptr) {
    deviceTried = true;
    OpenDevice();
  }
  if (device_ == 0 && clockSystem == 0) {
    clockSystem = Engine::AddSystem(
        FramePhase::Render, [] { AudioOutput::Instance().Advance(Time::unscaledDeltaTime()); });
  }
  // Taken after the device may have opened: a Lock made earlier would see no device and skip
  // locking, yet unlock at the end.
  Lock lock;
  Voice v;
  v.id = nextId_++;
  v.clip = std::move(clip);
  v.group = group;
  v.volume = volume;
  v.loop = loop;
  // The delay becomes a sample time: 0.5 s starts 22050 samples from now, and a negative delay
  // counts as 0.
  v.startSample =
      clockSamples_ + static_cast<std::int64_t>(std::max(0.0, delay) * AudioClip::kSampleRate);
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void AudioOutput::Stop(VoiceId id) {
  Lock lock;
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

bool AudioOutput::IsActive(VoiceId id) const {
  if (id == 0) return false;
  Lock lock;
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

bool AudioOutput::IsSounding(VoiceId id) const {
  if (id == 0) return false;
  Lock lock;
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.id == id && clockSamples_ >= v.startSample; });
}

void AudioOutput::SetVolume(VoiceId id, float volume) {
  Lock lock;
  for (Voice& v : voices_) {
    if (v.id == id) v.volume = volume;
  }
}

// nextId_ is kept, so an id from before the reset cannot match a new voice.
void AudioOutput::Reset() {
  Lock lock;
  voices_.clear();
  clockSamples_ = 0;
  pendingSeconds_ = 0;
}

void AudioOutput::EndFinishedVoices() {
  std::erase_if(voices_,
                [](const Voice& v) { return !v.loop && v.position >= v.clip->samples.size(); });
}

// Takes no Lock, since SDL holds the device's lock around the callback.
void AudioOutput::Mix(float* out, int frames) {
  for (Voice& v : voices_) {
    const std::vector<float>& s = v.clip->samples;
    float gain = v.volume * (v.group != nullptr ? v.group->Gain() : 1.0f);
    // A voice can start in mid-buffer: with the clock at 1000 and a start at 1300, the first 300
    // frames are left alone. A start beyond this buffer skips the loop altogether.
    std::int64_t offset = std::max<std::int64_t>(0, v.startSample - clockSamples_);
    for (std::int64_t i = offset; i < frames; ++i) {
      if (v.position >= s.size()) {
        if (!v.loop) break;
        v.position = 0;
      }
      out[i] += s[v.position++] * gain;
    }
  }
  // Moved only after all voices are mixed, because their offsets count from the start of this
  // buffer.
  clockSamples_ += frames;
  EndFinishedVoices();
}

}  // namespace Platform
