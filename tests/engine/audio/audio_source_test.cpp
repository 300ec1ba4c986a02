/*
 * Drives one source on the null output. Some tests move the playback clock, by
 * AudioDevice::Advance or by engine steps, and ask whether the source still plays; others pull
 * stereo frames straight from the mixer and compare samples. The clips are mostly constant, so an
 * expected sample does not depend on the playback position. The engine is reset before and after
 * each fixture test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/backends/default_backends.hpp"  // the null output after every reset
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {
namespace {

// A clip of constant samples.
Ref<AudioClip> ConstantClip(float seconds, float value = 0.5f, int channels = 1, int rate = 48000) {
  // Half a second at 48000 Hz gives 24000 frames; the buffer holds one value per frame and
  // channel.
  const int frames = static_cast<int>(seconds * static_cast<float>(rate));
  auto clip = AudioClip::Create(u"tone", frames, channels, rate);
  std::vector<float> samples(static_cast<std::size_t>(frames * channels), value);
  clip->SetData(samples, 0);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    source = SceneObject::Create(u"Speaker")->AddComponent<AudioSource>();
  }
  void TearDown() override { Engine::Reset(); }

  // One mixed stereo frame.
  static std::vector<float> MixFrames(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    // Mix is called directly here, so the mixer's lock is held until out is filled.
    std::lock_guard lock(AudioMixer::Mutex());
    AudioMixer::Mix(out.data(), frames, AudioDevice::SampleRate());
    return out;
  }

  Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, OneShotEndsAfterItsClipLength) {
  source->PlayOneShot(ConstantClip(0.5f));
  EXPECT_TRUE(source->IsPlaying());
  // The two advances, 0.49 s and then 0.51 s in total, fall on either side of the 0.5 s end, so
  // rounding at the end itself cannot decide the result.
  AudioDevice::Advance(0.49f);
  EXPECT_TRUE(source->IsPlaying());
  AudioDevice::Advance(0.02f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, FrameHookAdvancesTheNullBackend) {
  source->SetClip(ConstantClip(0.5f));
  source->Play();
  // 29 steps make about 0.483 s, still inside the clip; two more make about 0.517 s, past its end.
  for (int i = 0; i < 29; ++i) Engine::Step(1.0f / 60.0f);
  EXPECT_TRUE(source->IsPlaying());
  Engine::Step(1.0f / 60.0f);
  Engine::Step(1.0f / 60.0f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
  source->SetClip(ConstantClip(0.5f));
  source->SetLoop(true);
  source->Play();
  // 1.25 s is two whole passes of 0.5 s and 0.25 s into the third.
  AudioDevice::Advance(1.25f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.25f, 1e-3f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, PitchScalesPlaybackSpeed) {
  struct Case {
    float pitch;
    float advance;
    bool playing;
  };
  // At pitch 2 the 0.5 s clip lasts 0.25 s, at pitch 0.5 it lasts 1 s; each pair of cases checks
  // 0.01 s before and after that end.
  for (const Case c : {Case{2.0f, 0.24f, true}, Case{2.0f, 0.26f, false}, Case{0.5f, 0.99f, true},
                       Case{0.5f, 1.01f, false}}) {
    source->SetPitch(c.pitch);
    source->SetClip(ConstantClip(0.5f));
    source->Play();
    AudioDevice::Advance(c.advance);
    EXPECT_EQ(source->IsPlaying(), c.playing) << "pitch " << c.pitch << " after " << c.advance;
    source->Stop();
  }
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
  source->SetClip(ConstantClip(1.0f));
  source->Play();
  AudioDevice::Advance(0.6f);
  source->Play();
  EXPECT_EQ(source->Time(), 0.0f);
  // 1.2 s have passed since the first Play, more than the clip's 1 s, so it still plays only
  // because the second Play started it over.
  AudioDevice::Advance(0.6f);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MixScalesBySourceOneShotAndListenerVolume) {
  source->SetVolume(0.5f);
  AudioListener::SetVolume(0.5f);
  // The three volumes multiply: 0.8 * 0.5 * 0.5 * 0.5 = 0.1. A mono clip reaches both output
  // channels alike.
  source->PlayOneShot(ConstantClip(0.5f, 0.8f), 0.5f);
  const auto out = MixFrames(4);
  EXPECT_NEAR(out[0], 0.8f * 0.5f * 0.5f * 0.5f, 1e-6f);
  EXPECT_NEAR(out[1], out[0], 1e-6f);
}

TEST_F(AudioSourceTest, MixSumsVoicesAndClampsTheOutput) {
  source->SetClip(ConstantClip(0.5f, 0.7f));
  source->Play();
  // The one-shot sounds beside the clip: 0.7 + 0.7 = 1.4, cut to 1.
  source->PlayOneShot(ConstantClip(0.5f, 0.7f));
  EXPECT_FLOAT_EQ(MixFrames(1)[0], 1.0f);
}

TEST_F(AudioSourceTest, VolumeAndListenerVolumeAreClamped) {
  source->SetVolume(1.5f);
  EXPECT_EQ(source->Volume(), 1.0f);
  source->SetVolume(-1.0f);
  EXPECT_EQ(source->Volume(), 0.0f);
  AudioListener::SetVolume(2.0f);
  EXPECT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(AudioSourceTest, StereoClipKeepsItsChannels) {
  // At the device's own rate one clip frame answers one output frame; the unequal channels would
  // show a swap or a mix-down.
  auto clip = AudioClip::Create(u"stereo", 8, 2, AudioDevice::SampleRate());
  std::vector<float> samples(16);
  for (std::size_t i = 0; i < samples.size(); i += 2) {
    samples[i] = 0.25f;
    samples[i + 1] = -0.5f;
  }
  clip->SetData(samples, 0);
  source->PlayOneShot(clip);
  const auto out = MixFrames(2);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsPlayback) {
  source->SetClip(ConstantClip(1.0f));
  source->Play();
  source->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsOnlyThePlayedClip) {
  source->SetClip(ConstantClip(1.0f));
  source->Play();
  // IsPlaying counts a one-shot too, so this one keeps it true when the clip is changed.
  source->PlayOneShot(ConstantClip(1.0f));
  source->SetClip(ConstantClip(1.0f));
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
}

TEST(AudioClipTest, DataMustFitTheClip) {
  auto clip = AudioClip::Create(u"c", 4, 2, 8000);
  EXPECT_FLOAT_EQ(clip->Length(), 0.0005f);
  std::vector<float> two(4, 1.0f);
  // The offset counts frames, not samples: four samples are two stereo frames, and from frame 2
  // they fill samples 4 to 7.
  clip->SetData(two, 2);
  std::vector<float> back(8);
  clip->GetData(back, 0);
  EXPECT_EQ(back, (std::vector<float>{0, 0, 0, 0, 1, 1, 1, 1}));
  // From frame 3 only one frame is left for the two given; below, three samples are not a whole
  // number of stereo frames.
  EXPECT_THROW(clip->SetData(two, 3), ArgumentOutOfRange);
  EXPECT_THROW(clip->SetData(std::vector<float>(3), 0), ArgumentOutOfRange);
  EXPECT_THROW(AudioClip::Create(u"bad", 0, 1, 8000), ArgumentError);
}

}  // namespace
}  // namespace eng
