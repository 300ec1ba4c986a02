#pragma once
// One named sound of the audio controller.
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/text.hpp"

struct Sound {
  eng::String name;
  eng::Ref<eng::AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool isLoop = false;
  eng::Ref<eng::AudioSource> source;
};
