#pragma once
// Engine internals: pending delayed calls, run by the frame driver.
#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/reflection.hpp"

namespace eng::detail {

void AddDelayedCall(Behaviour& owner, const MethodInfo& method, double due, float rate, bool repeating);
// name null: every call of owner.
void CancelDelayedCalls(const Behaviour& owner, const std::string_view* name);
bool HasDelayedCall(const Behaviour& owner, const std::string_view* name);
void RunDelayedCalls();
void ClearDelayedCalls();

}  // namespace eng::detail
