/*
 * Keeps a listener list per event kind in the device module's state, so an engine reset empties
 * it. Add and Remove match entries by the owner's identity, while Dispatch also drops entries
 * whose owner is gone.
 */
#include "engine/device/client_events.hpp"

#include "engine/device/device_state.hpp"

namespace eng {

using detail::DeviceState;
using detail::ModuleState;

void ClientEvents::Add(int kind, const Ref<Object>& owner, ClientEventListener* listener) {
  auto& listeners = ModuleState<DeviceState>().listeners[kind];
  for (const auto& entry : listeners)
    if (entry.owner.Identity() == owner.Identity()) return;
  listeners.push_back({owner, listener});
}

void ClientEvents::Remove(int kind, std::uint64_t owner) {
  auto& all = ModuleState<DeviceState>().listeners;
  const auto found = all.find(kind);
  if (found == all.end()) return;
  std::erase_if(found->second, [owner](const auto& entry) { return entry.owner.Identity() == owner; });
}

void ClientEvents::Dispatch(int kind, std::span<const std::any> args) {
  auto& all = ModuleState<DeviceState>().listeners;
  const auto found = all.find(kind);
  if (found == all.end()) return;
  std::erase_if(found->second, [](const auto& entry) { return !entry.owner.Present(); });
  // The loop walks a copy, so a callback may register or unregister without breaking the
  // iteration. Present is checked again because an earlier callback may destroy a later listener.
  const auto listeners = found->second;
  for (const auto& entry : listeners)
    if (entry.owner.Present()) entry.listener->OnClientEvent(kind, args);
}

}  // namespace eng
