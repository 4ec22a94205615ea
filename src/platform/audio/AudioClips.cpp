/*
 * Synthesizes the game's sounds in code, or takes them from a cache file, and hands them out by
 * name. Begin has Make run once, on a worker or on the calling thread, and Get waits on the shared
 * future that results. Make tries the cache first; if that yields nothing usable, it runs the
 * generators and writes their output back.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/storage/CacheFile.h"

namespace Platform {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = AudioClip::kSampleRate;

// Rounds down: 0.045 s is 1984.5 samples and gives 1984.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// A fixed linear-congruential noise source: the same explosion on every run.
class Noise {
 public:
  float Next() {
    // The unsigned arithmetic wraps at 32 bits, which the generator relies on. Dropping the low 8
    // bits leaves 24, which a float holds exactly, so results run from -1 to just below 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x1234567u;
};

AudioClip Click() {
  AudioClip clip{"click", std::vector<float>(Samples(0.045))};
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = std::exp(-t * 90.0);
    // The pitch heard is the slope of the phase, so it falls twice as fast as the factor suggests:
    // 1800 - 18000 * t, from 1800 Hz down to 990 Hz at 0.045 s.
    clip.samples[i] = static_cast<float>(0.5 * env * std::sin(kTwoPi * (1800.0 - 9000.0 * t) * t));
  }
  return clip;
}

AudioClip Pickup() {
  // Two rising bell tones.
  AudioClip clip{"pickup", std::vector<float>(Samples(0.42))};
  const double notes[2] = {987.77, 1318.51};
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (int n = 0; n < 2; ++n) {
      double start = 0.08 * n;
      if (t < start) continue;
      double u = t - start;
      // The first factor ramps up from zero over 2.5 ms, so a note does not begin with a jump; the
      // second lets it die away.
      double env = std::min(1.0, u * 400.0) * std::exp(-u * 9.0);
      v += env * (std::sin(kTwoPi * notes[n] * u) + 0.3 * std::sin(kTwoPi * notes[n] * 2.0 * u));
    }
    // Two notes of at most 1.3 each, times 0.28, peak below 0.73, so no clamping is needed.
    clip.samples[i] = static_cast<float>(0.28 * v);
  }
  return clip;
}

AudioClip Explosion() {
  // Low-passed noise with a falling rumble.
  AudioClip clip{"explosion", std::vector<float>(Samples(1.6))};
  Noise noise;
  double low = 0, lower = 0;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The share of each new noise sample let through falls from 0.27 towards 0.02, so the sound
    // grows duller as it fades. The second filter below smooths the first one's output again.
    double cutoff = 0.02 + 0.25 * std::exp(-t * 5.0);
    low += cutoff * (noise.Next() - low);
    lower += 0.5 * cutoff * (low - lower);
    double rumble = std::sin(kTwoPi * (55.0 - 20.0 * t) * t);
    double env = std::min(1.0, t * 200.0) * std::exp(-t * 2.6);
    clip.samples[i] =
        static_cast<float>(std::clamp(env * (2.2 * lower + 0.35 * rumble), -1.0, 1.0));
  }
  return clip;
}

AudioClip Music() {
  // A soft pad: four chords of three detuned sines, eight seconds, seamless when looped
  // (every partial completes whole cycles per chord).
  AudioClip clip{"music", std::vector<float>(Samples(8.0))};
  const double chords[4][3] = {
      {220.0, 277.0, 330.0}, {196.0, 247.0, 294.0}, {175.0, 220.0, 262.0}, {196.0, 247.0, 294.0}};
  const double chordLength = 2.0;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    int c = static_cast<int>(t / chordLength) % 4;
    double u = std::fmod(t, chordLength);
    // Half a sine wave per chord: the volume is zero where chords meet and where the loop
    // restarts, which hides the change of notes.
    double env = std::sin(std::numbers::pi * u / chordLength);
    double v = 0;
    for (double f : chords[c])
      v += std::sin(kTwoPi * f * u) + 0.4 * std::sin(kTwoPi * (f * 1.5) * u);
    clip.samples[i] = static_cast<float>(0.06 * env * v);
  }
  return clip;
}

using ClipMap = std::map<std::string, std::shared_ptr<const AudioClip>>;

constexpr const char* kCacheName = "sounds.cache";

// The code version and sample rate are part of the key, so sounds cached under other values are
// not taken for current ones.
CacheFile::Key ClipsKey() {
  CacheFile::KeyBuilder key;
  key.Add("sounds").Add(CacheFile::CodeVersion()).Add(AudioClip::kSampleRate);
  return key.Finish();
}

// The clips as the cache keeps them: for each, its name's length and name, its
// sample count and samples (32-bit floats, as in memory).
std::vector<std::uint8_t> Pack(const std::vector<AudioClip>& clips) {
  std::vector<std::uint8_t> bytes;
  // Copies raw bytes in the machine's own byte order. Unpack must read the same fields in the same
  // order and widths.
  auto put = [&bytes](const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  };
  for (const AudioClip& clip : clips) {
    const std::uint64_t nameLength = clip.name.size();
    const std::uint64_t count = clip.samples.size();
    put(&nameLength, sizeof nameLength);
    put(clip.name.data(), clip.name.size());
    put(&count, sizeof count);
    put(clip.samples.data(), count * sizeof(float));
  }
  return bytes;
}

std::optional<std::vector<AudioClip>> Unpack(const std::vector<std::uint8_t>& bytes,
                                             std::size_t expected) {
  std::vector<AudioClip> clips;
  std::size_t at = 0;
  auto take = [&](void* out, std::size_t size) {
    // Compares by subtraction, since at never passes the end; adding a huge size to it could
    // overflow.
    if (bytes.size() - at < size) return false;
    std::memcpy(out, bytes.data() + at, size);
    at += size;
    return true;
  };
  while (at < bytes.size()) {
    std::uint64_t nameLength = 0, count = 0;
    AudioClip clip;
    // The bound on the name's length keeps a damaged file from causing a huge allocation.
    if (!take(&nameLength, sizeof nameLength) || nameLength > 64) return std::nullopt;
    clip.name.resize(nameLength);
    // The sample count is checked against the bytes left before anything is resized: 10 bytes left
    // allow at most 2 samples. Dividing avoids the overflow that multiplying the count could
    // cause, and the copy after the resize then cannot run short.
    if (!take(clip.name.data(), nameLength) || !take(&count, sizeof count) ||
        count > (bytes.size() - at) / sizeof(float)) {
      return std::nullopt;
    }
    clip.samples.resize(count);
    take(clip.samples.data(), count * sizeof(float));
    clips.push_back(std::move(clip));
  }
  if (clips.size() != expected) return std::nullopt;
  return clips;
}

ClipMap Make() {
  // A new sound is added here. The length of this list is also the number of clips a cached file
  // must hold to be accepted.
  constexpr AudioClip (*kMakers[])() = {Click, Pickup, Explosion, Music};
  constexpr std::size_t kCount = sizeof kMakers / sizeof kMakers[0];
  const CacheFile::Key key = ClipsKey();
  std::vector<AudioClip> clips;
  if (auto cached = CacheFile::Read(kCacheName, key)) {
    if (auto unpacked = Unpack(*cached, kCount)) clips = std::move(*unpacked);
  }
  // Empty after a cache miss and equally after a file that did not unpack, so both lead to making
  // the sounds anew.
  if (clips.empty()) {
    for (AudioClip (*make)() : kMakers) clips.push_back(make());
    CacheFile::Write(kCacheName, key, Pack(clips));
  }
  ClipMap m;
  for (AudioClip& clip : clips) {
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    // The clip was moved from just above, so its name must be read through the shared pointer.
    m.emplace(shared->name, shared);
  }
  return m;
}

struct ClipStore {
  std::once_flag begun;
  std::shared_future<ClipMap> clips;  // the last one waits for a worker still making them
};

// Made after everything the work uses (the cache's folder and key, the crypto
// library), so that at exit it is destroyed, and waits for a worker, before they are.
ClipStore& Store() {
  static const bool usedFirst = [] {
    CacheFolder::Get();
    CacheFile::CodeVersion();
    CacheFile::KeyBuilder().Add("start");
    return true;
  }();
  (void)usedFirst;
  static ClipStore store;
  return store;
}

void Begin(bool onWorkerThread) {
  ClipStore& store = Store();
  // The first caller decides where the work runs; later calls change nothing. If Make throws on
  // the calling thread, the flag stays unset and the next call tries again, whereas a worker's
  // exception is stored and rethrown by each get.
  std::call_once(store.begun, [&store, onWorkerThread] {
    if (onWorkerThread) {
      store.clips = std::async(std::launch::async, Make).share();
    } else {
      // Wraps a finished result in a future, so Get reads it the same way as a worker's.
      std::promise<ClipMap> made;
      made.set_value(Make());
      store.clips = made.get_future().share();
    }
  });
}

}  // namespace

void AudioClips::MakeAhead() { Begin(true); }

std::shared_ptr<const AudioClip> AudioClips::Get(const std::string& name) {
  // Has no effect after MakeAhead; otherwise the sounds are made here, on the caller's thread.
  Begin(false);
  const ClipMap& clips = Store().clips.get();
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

}  // namespace Platform
