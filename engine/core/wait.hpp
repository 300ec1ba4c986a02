#pragma once
// What a timed sequence waits for. Immutable: one wait object may be shared by any number of sequences.

namespace eng {

enum class WaitKind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep };

class Wait {
 public:
  static constexpr Wait NextFrame() noexcept { return {WaitKind::NextFrame, 0.0f}; }
  // Scaled seconds: never runs out while the time scale is 0; a zero wait ends in the next frame.
  static constexpr Wait Seconds(float seconds) noexcept { return {WaitKind::Seconds, seconds}; }
  // Unscaled seconds.
  static constexpr Wait RealSeconds(float seconds) noexcept { return {WaitKind::RealSeconds, seconds}; }
  // After the GUI pass of this frame.
  static constexpr Wait EndOfFrame() noexcept { return {WaitKind::EndOfFrame, 0.0f}; }
  // After the next fixed step (its callbacks and the physics step).
  static constexpr Wait FixedStep() noexcept { return {WaitKind::FixedStep, 0.0f}; }

  constexpr WaitKind Kind() const noexcept { return kind_; }
  constexpr float Duration() const noexcept { return seconds_; }

 private:
  constexpr Wait(WaitKind kind, float seconds) noexcept : kind_(kind), seconds_(seconds) {}

  WaitKind kind_;
  float seconds_;
};

}  // namespace eng
