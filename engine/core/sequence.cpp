/*
 * Runs coroutines in steps for the behaviours that own them. StartSequenceOn wraps a coroutine in
 * a shared state and runs it to its first wait; the awaiters write into that state what it waits
 * for, and ResumeSequences goes on with those that Due finds ready. Finish destroys a started
 * coroutine and marks its state done, but the entry stays listed until the end of a pass, so
 * bodies may start or stop sequences while the list is being walked.
 */
#include "engine/core/sequence.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/core_state.hpp"
#include "engine/core/sequence_scheduler.hpp"
#include "engine/core/time_state.hpp"
#include "engine/core/world.hpp"

namespace eng {

namespace detail {

namespace {

void Finish(SequenceState& state) {
  if (state.done) return;
  // Set before the coroutine goes, because destroying its locals may call a stop function, which
  // then returns early.
  state.done = true;
  state.awaited.reset();
  if (state.coroutine) {
    state.coroutine.destroy();
    state.coroutine = {};
  }
  if (state.owner) --BehaviourAccess::Sequences(*state.owner);
}

void Resume(SequenceState& state) {
  // While this is set, a stop request is only noted, since a coroutine must not be destroyed while
  // it runs; Finish below carries it out.
  state.running = true;
  state.coroutine.resume();
  state.running = false;
  if (auto error = std::exchange(state.coroutine.promise().error, nullptr)) {
    const Ref<Object> context = state.owner ? Ref<Object>::FromThis(state.owner) : Ref<Object>();
    try {
      std::rethrow_exception(error);
    } catch (...) {
      Log::CurrentException(context);
    }
    Finish(state);
    return;
  }
  if (state.coroutine.done() || state.stopRequested) Finish(state);
}

bool Due(const SequenceState& state, ResumePass pass, std::uint64_t passStamp) {
  const Clock& clock = ModuleState<CoreState>().clock;
  switch (pass) {
    // A wait begun during this pass has a higher stamp and is left for the next one: with
    // passStamp 7 it gets 8 or more.
    case ResumePass::EndOfFrame: return !state.awaited && state.kind == WaitKind::EndOfFrame && state.stamp <= passStamp;
    case ResumePass::FixedStep: return !state.awaited && state.kind == WaitKind::FixedStep && state.stamp <= passStamp;
    case ResumePass::Frame: break;
  }
  if (state.awaited) return state.awaited->done;
  // A wait begun in frame 10 is not due before frame 11, even Seconds(0).
  if (state.frame >= clock.frameCount) return false;
  switch (state.kind) {
    case WaitKind::NextFrame: return true;
    // Seconds(0.5) begun at 2.0 is due from 2.5, less the epsilon that absorbs rounding.
    case WaitKind::Seconds: return clock.now - state.since + kTimeEpsilon >= state.seconds;
    case WaitKind::RealSeconds: return clock.real - state.since + kTimeEpsilon >= state.seconds;
    default: return false;
  }
}

}  // namespace

SequenceHandle StartSequenceOn(Behaviour& owner, Sequence sequence, std::string name) {
  auto coroutine = sequence.Release();
  if (!coroutine) return {};
  const SceneObject* object = owner.Owner();
  if (owner.IsDestroyed() || BehaviourAccess::Dying(owner) || !object || !object->InScene() ||
      !object->ActiveInHierarchy()) {
    coroutine.destroy();
    Log::Error(u"a sequence cannot start on a behaviour whose object is not active: " +
                   (object ? object->Name() : String()),
               Ref<Object>::FromThis(&owner));
    return {};
  }
  auto state = std::make_shared<SequenceState>();
  state->coroutine = coroutine;
  state->owner = &owner;
  state->name = std::move(name);
  // Needed before the first Resume, because each co_await in the body reads its state from the
  // promise.
  coroutine.promise().state = state.get();
  ++BehaviourAccess::Sequences(owner);
  ModuleState<CoreState>().sequences.running.push_back(state);
  Resume(*state);
  return SequenceAccess::Make(std::move(state));
}

void StopSequenceState(const std::shared_ptr<SequenceState>& state) {
  if (!state || state->done) return;
  if (state->running) state->stopRequested = true;
  else Finish(*state);
}

void StopSequencesOf(const Behaviour& owner, const std::string* name) {
  const auto running = ModuleState<CoreState>().sequences.running;
  for (const auto& state : running)
    if (state->owner == &owner && (!name || state->name == *name)) StopSequenceState(state);
}

void ResumeSequences(ResumePass pass) {
  auto& scheduler = ModuleState<CoreState>().sequences;
  const std::uint64_t passStamp = scheduler.stamp;
  // Sequences started during the pass lie beyond this count, so the first loop leaves them out.
  const std::size_t count = scheduler.running.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A pointer of its own, as a body that starts a sequence can reallocate the list.
    const auto state = scheduler.running[i];
    if (!state->done && !state->running && Due(*state, pass, passStamp)) Resume(*state);
  }
  // A sequence whose awaited one ended in this pass goes on in the same pass.
  for (bool resumed = pass == ResumePass::Frame; resumed;) {
    resumed = false;
    // One sweep may not be enough: if A waits for B and stands before it in the list, B ending
    // here lets A go on in the next sweep.
    for (std::size_t i = 0; i < scheduler.running.size(); ++i) {
      const auto state = scheduler.running[i];
      if (!state->done && !state->running && state->awaited && state->awaited->done) {
        Resume(*state);
        resumed = true;
      }
    }
  }
  std::erase_if(scheduler.running, [](const auto& state) { return state->done; });
}

void ClearSequences() {
  auto& scheduler = ModuleState<CoreState>().sequences;
  const auto running = std::move(scheduler.running);
  scheduler.running.clear();
  for (const auto& state : running) Finish(*state);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
  const Clock& clock = ModuleState<CoreState>().clock;
  // Due asks awaited first; a finished one left here would make this wait due at once.
  self->awaited.reset();
  self->kind = wait.Kind();
  self->seconds = wait.Duration();
  self->since = wait.Kind() == WaitKind::RealSeconds ? clock.real : clock.now;
  self->frame = clock.frameCount;
  self->stamp = ++ModuleState<CoreState>().sequences.stamp;
}

bool SequenceAwaiter::await_ready() const noexcept { return !other || other->done; }

void SequenceAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
  self->awaited = other;
  self->frame = ModuleState<CoreState>().clock.frameCount;
  self->stamp = ++ModuleState<CoreState>().sequences.stamp;
}

}  // namespace detail

bool SequenceHandle::IsRunning() const noexcept { return state_ && !state_->done; }

detail::SequenceAwaiter Sequence::promise_type::await_transform(const SequenceHandle& other) const {
  return {state, SequenceAccess::State(other)};
}

// Runs the child to its first wait before the parent suspends. If the child has already ended or
// could not start, the parent goes on without suspending. Stopping the parent later doesn't stop
// the child.
detail::SequenceAwaiter Sequence::promise_type::await_transform(Sequence&& child) const {
  SequenceHandle handle = detail::StartSequenceOn(*state->owner, std::move(child), {});
  return {state, SequenceAccess::State(handle)};
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  // Null after Release, so a started coroutine is left to Finish.
  if (handle_) handle_.destroy();
}

}  // namespace eng
