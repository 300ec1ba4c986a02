#include "engine/audio/sdl_audio_output.hpp"

#include <SDL.h>

#include <mutex>
#include <string>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

void Callback(void* userdata, Uint8* stream, int length) {
  const int rate = *static_cast<const int*>(userdata);
  const int frames = length / static_cast<int>(2 * sizeof(float));
  std::lock_guard lock(AudioMixer::Mutex());
  AudioMixer::Mix(reinterpret_cast<float*>(stream), frames, rate);
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open() {
  if (IsOpen()) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Audio: SDL audio is not available: " + std::string(SDL_GetError()));
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &Callback;
  want.userdata = &rate_;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    Log::Warning("Audio: no output device opens: " + std::string(SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = have.freq;
  device_ = device;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void SdlAudioOutput::Close() {
  if (!IsOpen()) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

}  // namespace eng
