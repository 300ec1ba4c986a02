#pragma once
// Plays clips on its scene object: one clip at a time by Play, any number of one-shots on top. Playback
// stops when the source is destroyed or its object is deactivated.
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/component.hpp"

namespace eng {

class AudioSource : public Component {
 public:
  AudioSource();
  // A copy has the same settings and plays nothing.
  AudioSource(const AudioSource& other);

  const Ref<AudioClip>& Clip() const noexcept { return clip_; }
  // A different clip stops what Play started.
  void SetClip(Ref<AudioClip> clip);
  float Volume() const;
  // Clamped into [0, 1].
  void SetVolume(float volume);
  float Pitch() const;
  // Playback speed; 0 or less holds the position.
  void SetPitch(float pitch);
  bool Loop() const;
  void SetLoop(bool loop);

  // Plays the clip from its start (again, when it is playing); nothing without a clip.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Plays clip once at volume * volumeScale, beside whatever plays; nothing for a null clip.
  void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);
  // The clip or a one-shot is playing.
  bool IsPlaying() const;
  // Seconds into the clip started by Play; 0 when it is not playing. Setting moves a playing clip.
  float Time() const;
  void SetTime(float seconds);

 protected:
  void OnHierarchyActiveChanged() override;
  void OnDestroying() override;

 private:
  std::shared_ptr<SourceSettings> settings_;
  Ref<AudioClip> clip_;
};

}  // namespace eng
