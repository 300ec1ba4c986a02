/*
 * Holds the delayed calls of all behaviours in one list and runs those that are due on the scaled
 * clock. Cancelling only marks an entry, so that indexes stay valid while RunDelayedCalls walks
 * the list; it erases the marked ones at its end. Each behaviour's Invokes count follows its
 * uncancelled entries.
 */
#include "engine/core/delayed_calls.hpp"

#include <vector>

#include "engine/core/core_state.hpp"
#include "engine/core/log.hpp"

namespace eng::detail {

namespace {

// The early return keeps a second cancel from lowering the owner's count twice.
void Cancel(DelayedCall& call) {
  if (call.cancelled) return;
  call.cancelled = true;
  --BehaviourAccess::Invokes(*call.owner);
}

}  // namespace

void AddDelayedCall(Behaviour& owner, const MethodInfo& method, double due, float rate, bool repeating) {
  ModuleState<CoreState>().delayedCalls.push_back({&owner, &method, due, rate, repeating});
  ++BehaviourAccess::Invokes(owner);
}

void CancelDelayedCalls(const Behaviour& owner, const std::string_view* name) {
  for (auto& call : ModuleState<CoreState>().delayedCalls)
    if (call.owner == &owner && (!name || call.method->Name() == *name)) Cancel(call);
}

bool HasDelayedCall(const Behaviour& owner, const std::string_view* name) {
  for (const auto& call : ModuleState<CoreState>().delayedCalls)
    if (!call.cancelled && call.owner == &owner && (!name || call.method->Name() == *name)) return true;
  return false;
}

// Each call runs at most once per frame; calls added while running wait for the next frame.
void RunDelayedCalls() {
  auto& calls = ModuleState<CoreState>().delayedCalls;
  const double now = ModuleState<CoreState>().clock.now;
  const std::size_t count = calls.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (calls[i].cancelled || now + kTimeEpsilon < calls[i].due) continue;
    Behaviour* owner = calls[i].owner;
    const MethodInfo* method = calls[i].method;
    // Settled before the call runs, so the method can cancel or add calls itself. The next due
    // time counts from the last one, not from now: due 1.0 at rate 0.5, run at 1.7, gives 1.5, so
    // it runs again next frame to catch up. A rate of 0 runs every frame.
    if (calls[i].repeating) calls[i].due = calls[i].rate > 0.0f ? calls[i].due + calls[i].rate : now;
    else Cancel(calls[i]);
    RunGuarded([&] { method->Invoke(*owner); }, Ref<Object>::FromThis(owner));
  }
  std::erase_if(calls, [](const DelayedCall& call) { return call.cancelled; });
}

void ClearDelayedCalls() {
  for (auto& call : ModuleState<CoreState>().delayedCalls) Cancel(call);
  ModuleState<CoreState>().delayedCalls.clear();
}

}  // namespace eng::detail
