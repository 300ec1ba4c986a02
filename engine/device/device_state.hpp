/*
 * Gathers the vibration records, the channel SDK's state and the event listeners in one struct, so
 * that one reset renews all of them together.
 */
#pragma once
// Engine internals: the device module's state, reached through detail::ModuleState<DeviceState>().
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/modules.hpp"
#include "engine/core/recorder.hpp"
#include "engine/core/ref.hpp"
#include "engine/device/channel_sdk.hpp"
#include "engine/device/client_events.hpp"
#include "engine/device/desktop_channel.hpp"
#include "engine/device/vibration.hpp"

namespace eng::detail {

struct ChannelReport {
  ChannelResult result;
  String code;
  std::int64_t frame;  // the frame it was received in
};

struct ChannelState {
  std::unique_ptr<ChannelSdk> sdk;  // made on first use
  AdAnswers answers = AdAnswers::Friendly;
  Ref<ChannelReceiver> receiver;
  bool started = false;
  bool login = false;
  ChannelHooks hooks;
  VideoHook videoHook;
  bool videoPending = false;
  VideoHook pendingVideoHook;
  std::vector<ChannelReport> reports;
};

// The listener pointer leads into the object that owner refers to, so it may be used only while
// owner is present.
struct EventListenerEntry {
  Ref<Object> owner;
  ClientEventListener* listener;
};

struct DeviceState {
  Recorder<VibrationRequest> vibration;
  ChannelState channel;
  // By event kind; each list is in registration order, which is also the dispatch order.
  std::map<int, std::vector<EventListenerEntry>> listeners;
};

template <>
DeviceState& ModuleState<DeviceState>();

}  // namespace eng::detail
