#pragma once
// An output the mixer plays into. Advance is called once per frame with the frame's unscaled time; an output
// whose own thread pulls mixed samples ignores it.
namespace eng {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Output frames per second.
  virtual int SampleRate() const noexcept = 0;
  virtual void Advance(float seconds) = 0;
};

// Nothing is heard: each advance plays its seconds of audio into nothing, so playback time follows the frames.
class NullAudioOutput final : public AudioOutput {
 public:
  int SampleRate() const noexcept override { return 48000; }
  void Advance(float seconds) override;

 private:
  double pendingFrames_ = 0.0;  // fractions of a frame carried between advances
};

}  // namespace eng
