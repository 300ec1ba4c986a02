#include "engine/backends/sdl_audio_output.hpp"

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

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Audio: SDL audio is not available: " + std::string(SDL_GetError()));
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &Callback;
  want.userdata = &output->rate_;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    Log::Warning("Audio: no output device opens: " + std::string(SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  output->rate_ = have.freq;
  output->device_ = device;
  SDL_PauseAudioDevice(device, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace eng
