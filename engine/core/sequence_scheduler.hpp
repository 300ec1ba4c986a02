#pragma once
// Engine internals: the running sequences, resumed by the frame driver.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/sequence.hpp"

namespace eng::detail {

struct SequenceState {
  Sequence::Handle coroutine;
  Behaviour* owner = nullptr;
  std::string name;
  WaitKind kind = WaitKind::NextFrame;
  std::shared_ptr<SequenceState> awaited;  // set while waiting for another sequence
  double since = 0.0;
  float seconds = 0.0f;
  std::int64_t frame = 0;
  std::uint64_t stamp = 0;
  bool done = false;
  bool running = false;
  bool stopRequested = false;
};

// The running sequences in start order, and the stamp of the latest wait or pass.
struct SequenceList {
  std::vector<std::shared_ptr<SequenceState>> running;
  std::uint64_t stamp = 0;
};

// Starts seq on owner (runs it to its first wait); a null handle when owner's object is not active.
SequenceHandle StartSequenceOn(Behaviour& owner, Sequence sequence, std::string name);
void StopSequenceState(const std::shared_ptr<SequenceState>& state);
void StopSequencesOf(const Behaviour& owner, const std::string* name);

enum class ResumePass { Frame, EndOfFrame, FixedStep };
void ResumeSequences(ResumePass pass);
// Destroys every sequence (engine reset).
void ClearSequences();

}  // namespace eng::detail

namespace eng {
struct SequenceAccess {
  static SequenceHandle Make(std::shared_ptr<detail::SequenceState> state) { return SequenceHandle(std::move(state)); }
  static const std::shared_ptr<detail::SequenceState>& State(const SequenceHandle& h) { return h.state_; }
};
}  // namespace eng
