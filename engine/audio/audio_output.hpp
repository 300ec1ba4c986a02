#pragma once
// An output the mixer plays into. Advance is called once per frame with the frame's unscaled time; an output
// whose own thread pulls mixed samples ignores it, and stops pulling while paused. An output that frames advance
// stands still without frames, so it has nothing to pause.
namespace eng {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Output frames per second.
  virtual int SampleRate() const noexcept = 0;
  virtual void Advance(float seconds) = 0;
  virtual void SetPaused(bool) {}
};

}  // namespace eng
