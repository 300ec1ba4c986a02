#include "engine/core/delayed_calls.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/time_state.hpp"
#include "engine/core/world.hpp"

namespace eng::detail {

namespace {

struct DelayedCall {
  Behaviour* owner;
  const MethodInfo* method;
  double due;
  float rate;
  bool repeating;
  bool cancelled = false;
};

std::vector<DelayedCall>& Calls() {
  static std::vector<DelayedCall> calls;
  return calls;
}

void Cancel(DelayedCall& call) {
  if (call.cancelled) return;
  call.cancelled = true;
  --BehaviourAccess::Invokes(*call.owner);
}

}  // namespace

void AddDelayedCall(Behaviour& owner, const MethodInfo& method, double due, float rate, bool repeating) {
  Calls().push_back({&owner, &method, due, rate, repeating});
  ++BehaviourAccess::Invokes(owner);
}

void CancelDelayedCalls(const Behaviour& owner, const std::string_view* name) {
  for (auto& call : Calls())
    if (call.owner == &owner && (!name || call.method->Name() == *name)) Cancel(call);
}

bool HasDelayedCall(const Behaviour& owner, const std::string_view* name) {
  for (const auto& call : Calls())
    if (!call.cancelled && call.owner == &owner && (!name || call.method->Name() == *name)) return true;
  return false;
}

// Each call runs at most once per frame; calls added while running wait for the next frame.
void RunDelayedCalls() {
  auto& calls = Calls();
  const double now = GetClock().now;
  const std::size_t count = calls.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (calls[i].cancelled || now + kTimeEpsilon < calls[i].due) continue;
    Behaviour* owner = calls[i].owner;
    const MethodInfo* method = calls[i].method;
    if (calls[i].repeating) calls[i].due = calls[i].rate > 0.0f ? calls[i].due + calls[i].rate : now;
    else Cancel(calls[i]);
    RunGuarded([&] { method->Invoke(*owner); }, Ref<Object>::FromThis(owner));
  }
  std::erase_if(calls, [](const DelayedCall& call) { return call.cancelled; });
}

void ClearDelayedCalls() {
  for (auto& call : Calls()) Cancel(call);
  Calls().clear();
}

}  // namespace eng::detail
