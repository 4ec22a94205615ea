/*
 * Checks volume, timing and looping of sounds without a sound device. The output is silent in
 * tests, so its clock moves only when a test calls Advance or runs engine frames, and each sound
 * starts or ends according to that clock. The mixer and the output are shared singletons, and
 * gains come from the mixer groups.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Platform {
namespace {

TEST(AudioMixerTest, ExposedVolumesAreReadAndWrittenInDecibels) {
  AudioMixer& mixer = AudioMixer::Main();
  float value = 1;
  ASSERT_TRUE(mixer.GetFloat("SoundVolume", value));
  EXPECT_EQ(value, 0.0f);
  // Decibels become gain as 10^(dB/20), so -6.0206 gives about 0.5.
  EXPECT_TRUE(mixer.SetFloat("SoundVolume", -6.0206f));
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
  ASSERT_TRUE(mixer.GetFloat("SoundVolume", value));
  EXPECT_EQ(value, -6.0206f);
  EXPECT_NEAR(mixer.FindGroup("Sound")->Gain(), 0.5f, 1e-4f);
  // The formula would give 0.0001 for -80 dB, but that level counts as full silence, so the gain
  // is exactly 0.
  EXPECT_EQ(mixer.FindGroup("Music")->Gain(), 0.0f);

  // The master volume scales the groups below it.
  EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6.0206f));
  // Both stages are at about 0.5, and 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(mixer.FindGroup("Sound")->Gain(), 0.25f, 1e-4f);

  EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
  EXPECT_FALSE(mixer.GetFloat("NoSuchVolume", value));
  // NaN is refused and leaves the stored volume as it was, which the read below confirms.
  EXPECT_FALSE(mixer.SetFloat("SoundVolume", std::nanf("")));
  ASSERT_TRUE(mixer.GetFloat("SoundVolume", value));
  EXPECT_EQ(value, -6.0206f);
}

// The test above leaves the master volume lowered, so in a shared process this one passes only if
// mixer state is reset between tests.
TEST(AudioMixerTest, TestsStartWithTheMixerAtZeroDecibels) {
  float value = 1;
  ASSERT_TRUE(AudioMixer::Main().GetFloat("MasterVolume", value));
  EXPECT_EQ(value, 0.0f);
}

TEST(AudioSourceTest, DelayedPlayStartsAfterTheDelayAndEndsWithTheClip) {
  AudioOutput& out = AudioOutput::Instance();
  ASSERT_TRUE(out.IsSilent());
  auto clip = AudioClips::Get("explosion");
  ASSERT_NE(clip, nullptr);
  AudioSource source(clip, AudioMixer::Main().FindGroup("Sound"));
  source.PlayDelayed(0.1);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FALSE(source.IsSounding());
  // One step is 0.0625 s, short of the 0.1 s delay; the second reaches 0.125 s and passes it.
  out.Advance(1.0 / 16);
  EXPECT_FALSE(source.IsSounding());
  out.Advance(1.0 / 16);
  EXPECT_TRUE(source.IsSounding());
  // The clip ends at 0.1 + length. This step brings the clock to length + 0.025, just before the
  // end, and the next to length + 0.225, past it.
  out.Advance(clip->Length() - 0.1);
  EXPECT_TRUE(source.IsPlaying());
  out.Advance(0.2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlayCount(), 1);
}

TEST(AudioSourceTest, StopEndsAPendingOrLoopingClip) {
  AudioOutput& out = AudioOutput::Instance();
  AudioSource explosion(AudioClips::Get("explosion"), nullptr);
  explosion.PlayDelayed(0.1);
  explosion.Stop();
  out.Advance(0.5);
  EXPECT_FALSE(explosion.IsPlaying());

  AudioSource music(AudioClips::Get("music"), AudioMixer::Main().FindGroup("Music"));
  music.SetLoop(true);
  music.Play();
  out.Advance(music.Clip()->Length() * 2.5);
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

TEST(AudioOutputTest, MixingAppliesTheGroupVolume) {
  AudioOutput& out = AudioOutput::Instance();
  auto clip = AudioClips::Get("click");
  AudioMixerGroup* sound = AudioMixer::Main().FindGroup("Sound");
  std::vector<float> full(256, 0.0f), half(256, 0.0f);
  auto id = out.Start(clip, sound, 1.0f, false, 0);
  out.Mix(full.data(), 256);
  // The first sound has to end here, or it would be mixed into the second buffer as well.
  out.Stop(id);
  AudioMixer::Main().SetFloat("SoundVolume", -6.0206f);
  id = out.Start(clip, sound, 1.0f, false, 0);
  out.Mix(half.data(), 256);
  for (int i = 0; i < 256; i += 17) EXPECT_NEAR(half[i], full[i] * 0.5f, 1e-4f);
  AudioMixer::Main().SetFloat("SoundVolume", -80);
  std::vector<float> silent(256, 0.0f);
  out.Mix(silent.data(), 256);
  for (float s : silent) EXPECT_EQ(s, 0.0f);
}

TEST(AudioSourceTest, HeadlessFramesMoveTheSilentClockOnUnscaledTime) {
  AudioSource source(AudioClips::Get("pickup"), AudioMixer::Main().FindGroup("Sound"));
  Time::SetTimeScale(0);
  source.PlayDelayed(0.1);
  // Six frames make 0.09375 s and the seventh makes 0.109375 s, so the delay runs out in the
  // seventh although the time scale is 0.
  Engine::RunFrames(6, 1.0 / 64);
  EXPECT_FALSE(source.IsSounding());
  Engine::RunFrame(1.0 / 64);
  EXPECT_TRUE(source.IsSounding());
  Engine::RunFrames(64, 1.0 / 64);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace Platform
