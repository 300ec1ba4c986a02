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

}  // namespace eng
