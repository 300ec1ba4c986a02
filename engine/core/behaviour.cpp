/*
 * Keeps a behaviour's callbacks in step with its flags and its object's state. Attaching, enabling
 * and hierarchy changes lead to Refresh, which compares the state that should hold with live_ and
 * runs OnCreate, OnEnable or OnDisable for the difference. OnStart is only queued there and runs
 * later through RunStart. Sequences and delayed calls are handed to their schedulers, with
 * per-behaviour counts used to skip needless searches.
 */
#include "engine/core/behaviour.hpp"

#include <string>

#include "engine/core/core_state.hpp"
#include "engine/core/delayed_calls.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/sequence_scheduler.hpp"
#include "engine/core/time_state.hpp"
#include "engine/core/world.hpp"

namespace eng {

std::uint64_t Behaviour::ListenEpoch() noexcept {
  return detail::ModuleState<detail::CoreState>().counters.listenEpoch;
}

void Behaviour::Unhandled(ContactCallback callback) noexcept {
  // The epoch moves only the first time a callback's default runs, so repeated contacts do not
  // invalidate what physics has worked out. TriggerExit, value 2, is bit 4.
  if (unhandled_ & Bit(callback)) return;
  unhandled_ |= Bit(callback);
  ++detail::ModuleState<detail::CoreState>().counters.listenEpoch;
}

void Behaviour::SetLive(bool live) noexcept {
  live_ = live;
  ++detail::ModuleState<detail::CoreState>().counters.listenEpoch;
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

void Behaviour::OnAttached() {
  const SceneObject* object = Owner();
  if (!object->InScene()) return;
  auto& world = detail::ModuleState<detail::CoreState>().world;
  slot_ = world.behaviours.size();
  world.behaviours.push_back(this);
  registered_ = true;
  Refresh();
}

void Behaviour::OnHierarchyActiveChanged() {
  // Sequences stop here, before Refresh, so they end at once even when the callbacks are deferred.
  // SetEnabled does not pass this way, which is why disabling leaves them running.
  if (!Owner()->ActiveInHierarchy() && sequences_ > 0) StopAllSequences();
  Refresh();
}

void Behaviour::Refresh() {
  const SceneObject* object = Owner();
  if (IsDestroyed() || dying_ || !object || !object->InScene()) return;
  auto& world = detail::ModuleState<detail::CoreState>().world;
  // Returns before any flag is compared, so several changes during a deferral collapse into the
  // state that holds when Refresh next runs.
  if (world.deferDepth > 0) {
    world.deferred.push_back(Ref<Behaviour>::FromThis(this));
    return;
  }
  if (!created_ && object->ActiveInHierarchy()) {
    // Set before the call, so a Refresh caused from inside OnCreate cannot run it a second time.
    created_ = true;
    OnCreate();
  }
  // Worked out after OnCreate, which may change the flags. If OnCreate calls SetEnabled(false),
  // this is false and OnEnable is not run; if it enables a disabled behaviour, the nested Refresh
  // has already set live_ and nothing repeats here.
  const bool should = created_ && !dying_ && enabled_ && object->ActiveInHierarchy();
  if (should && !live_) {
    SetLive(true);
    // startQueued_ prevents a second entry when the behaviour is disabled and enabled again before
    // its start runs.
    if (!started_ && !startQueued_) {
      startQueued_ = true;
      world.pendingStarts.push_back(Ref<Behaviour>::FromThis(this));
    }
    OnEnable();
  } else if (!should && live_) {
    SetLive(false);
    OnDisable();
  }
}

void Behaviour::OnDestroying() {
  // Set first, so that nothing the callbacks below do can make Refresh bring the behaviour back.
  // The callbacks are guarded so that an exception does not skip the cleanup after them.
  dying_ = true;
  const Ref<Object> self = Ref<Object>::FromThis(this);
  if (live_) {
    SetLive(false);
    RunGuarded([&] { OnDisable(); }, self);
  }
  if (created_) RunGuarded([&] { OnDestroyed(); }, self);
  if (sequences_ > 0) StopAllSequences();
  if (invokes_ > 0) CancelInvoke();
  if (registered_) {
    auto& world = detail::ModuleState<detail::CoreState>().world;
    if (slot_ < world.behaviours.size() && world.behaviours[slot_] == this) {
      // Leaves a hole instead of erasing, because erasing would shift the later behaviours and
      // make their slot_ wrong.
      world.behaviours[slot_] = nullptr;
      world.holes = true;
    }
    registered_ = false;
  }
}

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
  return detail::StartSequenceOn(*this, std::move(sequence), {});
}

SequenceHandle Behaviour::StartSequence(std::string_view name, const std::any& value) {
  const SequenceMethodInfo* method = Reflection::FindSequence(*this, name);
  if (!method) {
    Log::Error("no sequence method named \"" + std::string(name) + "\" is registered");
    return {};
  }
  return detail::StartSequenceOn(*this, method->Make(*this, value), std::string(name));
}

void Behaviour::StopSequence(const SequenceHandle& handle) {
  const auto& state = SequenceAccess::State(handle);
  if (state && state->owner == this) detail::StopSequenceState(state);
}

void Behaviour::StopSequence(std::string_view name) {
  if (sequences_ == 0) return;
  const std::string key(name);
  detail::StopSequencesOf(*this, &key);
}

void Behaviour::StopAllSequences() {
  if (sequences_ > 0) detail::StopSequencesOf(*this, nullptr);
}

// The negative rate marks a single call: InvokeRepeating repeats only for rates of zero or more.
void Behaviour::Invoke(std::string_view name, float delay) { InvokeRepeating(name, delay, -1.0f); }

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate) {
  if (dying_ || IsDestroyed() || !Owner()->InScene()) return;
  const MethodInfo* method = Reflection::FindMethod(*this, name);
  if (!method) {
    Log::Error("no method named \"" + std::string(name) + "\" is registered for delayed calls");
    return;
  }
  detail::AddDelayedCall(*this, *method, detail::ModuleState<detail::CoreState>().clock.now + static_cast<double>(delay), rate, rate >= 0.0f);
}

void Behaviour::CancelInvoke(std::string_view name) {
  if (invokes_ > 0) detail::CancelDelayedCalls(*this, &name);
}

void Behaviour::CancelInvoke() {
  if (invokes_ > 0) detail::CancelDelayedCalls(*this, nullptr);
}

bool Behaviour::IsInvoking(std::string_view name) const { return invokes_ > 0 && detail::HasDelayedCall(*this, &name); }

bool Behaviour::IsInvoking() const { return invokes_ > 0; }

namespace detail {
void BehaviourAccess::RunStart(Behaviour& b) {
  // Cleared before the checks, so a behaviour that is not live now can be queued again when it
  // next becomes live.
  b.startQueued_ = false;
  if (b.IsDestroyed() || !b.live_ || b.started_) return;
  b.started_ = true;
  b.OnStart();
}
}  // namespace detail

}  // namespace eng

