#pragma once
// The output the mixer plays into: the null backend (default: nothing is heard, playback time advances with
// the frames) or the SDL audio device (its own thread pulls mixed samples).
namespace eng {

enum class AudioBackend { Null, Sdl };

class AudioDevice {
 public:
  // Adds the frame hook through which the null backend advances by each frame's unscaled time. Call again
  // after Engine::Reset.
  static void Install();
  // Opens the default SDL output device; false, with a warning logged, when none opens (the null backend stays).
  static bool OpenSdl();
  // Closes the SDL device, if open, and returns to the null backend.
  static void Close();
  static AudioBackend Backend() noexcept;
  // Output frames per second.
  static int SampleRate() noexcept;
  // Null backend only: plays seconds of audio into nothing. Ignored while the SDL device is open.
  static void Advance(float seconds);
};

}  // namespace eng
