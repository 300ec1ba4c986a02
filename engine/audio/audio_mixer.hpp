#pragma once
// The voices that are playing and their mixing. Shared by the sources (main thread) and the output device
// (its own thread): every access holds Mutex().
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace eng {

// Settings of one source, read by its voices while they mix.
struct SourceSettings {
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
};

class AudioMixer {
 public:
  static std::mutex& Mutex();

  // The following need Mutex() held.
  // Starts a voice of clip for source; the main voice replaces the source's earlier main voice.
  static void Start(const std::shared_ptr<SourceSettings>& source, std::shared_ptr<const ClipData> clip,
                    bool oneShot, float volumeScale);
  // The source's main voice, and its one-shots too when withOneShots.
  static void Stop(const SourceSettings* source, bool withOneShots);
  static void StopAll();
  static bool IsPlaying(const SourceSettings* source);
  // Position of the source's main voice in seconds; 0 when it has none.
  static float Time(const SourceSettings* source);
  static void SetTime(const SourceSettings* source, float seconds);
  static float ListenerVolume();
  static void SetListenerVolume(float volume);

  // Renders frames of interleaved stereo at rate into out (frames * 2 floats) and advances every voice.
  // A null out only advances.
  static void Mix(float* out, int frames, int rate);
};

}  // namespace eng
