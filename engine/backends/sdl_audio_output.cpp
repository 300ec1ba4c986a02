/*
 * Opens the default SDL output and lets SDL's audio thread pull samples from the shared mixer
 * through Callback, which gets the rate through a pointer into the output object. Open routes
 * ALSA's messages first, then starts the subsystem, opens the device and unpauses it last; the
 * destructor undoes this in reverse.
 */
#include "engine/backends/sdl_audio_output.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

void Callback(void* userdata, Uint8* stream, int length) {
  const int rate = *static_cast<const int*>(userdata);
  // A frame is two floats, 8 bytes, so 8192 bytes ask for 1024 frames.
  const int frames = length / static_cast<int>(2 * sizeof(float));
  std::lock_guard lock(AudioMixer::Mutex());
  AudioMixer::Mix(reinterpret_cast<float*>(stream), frames, rate);
}

// ALSA prints its complaints (no sound card, no configuration) on stderr; they go to the log instead.
extern "C" void OnAlsaMessage(const char* file, int line, const char*, int, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  Log::Info("Audio: ALSA " + std::string(file ? file : "?") + ":" + std::to_string(line) + ": " + text);
}

// Loads the ALSA library SDL will use (it stays loaded, so the handler outlives SDL's own load of it).
void RouteAlsaMessagesToLog() {
  // The handle is never closed, as closing it could unload the library along with the handler set
  // in it.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(OnAlsaMessage);
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  RouteAlsaMessagesToLog();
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
  // The callback keeps this address, so the output must stay where it is on the heap until the
  // device is closed.
  want.userdata = &output->rate_;
  SDL_AudioSpec have{};
  // Only the rate may differ from what was asked; SDL converts the rest, so Callback can count on
  // stereo floats.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    Log::Warning("Audio: no output device opens: " + std::string(SDL_GetError()));
    // device_ is still 0 here, so the destructor does not quit the subsystem a second time.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device opens paused, so the rate is in place before the callback first mixes with it.
  output->rate_ = have.freq;
  output->device_ = device;
  SDL_PauseAudioDevice(device, 0);
  return output;
}

void SdlAudioOutput::SetPaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ == 0) return;
  // Closing ends the callbacks, so none reads rate_ once the object is gone.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace eng
