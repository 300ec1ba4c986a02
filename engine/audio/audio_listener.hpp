#pragma once
// The global listener volume: scales everything that plays.
namespace eng {

class AudioListener {
 public:
  static float Volume();
  // Clamped into [0, 1].
  static void SetVolume(float volume);
};

}  // namespace eng
