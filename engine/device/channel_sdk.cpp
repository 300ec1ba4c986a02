/*
 * Passes results from the channel SDK to the game's hooks. Receive only queues a report with its
 * frame number; OnFrame later hands the due ones to Deliver, which picks the hook by result. The
 * SDK, hooks, reports and flags live in the channel part of DeviceState. A video hook is set
 * first, then claimed by AwaitVideo, and used up by one video result.
 */
#include "engine/device/channel_sdk.hpp"

#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/device/desktop_channel.hpp"
#include "engine/device/device_state.hpp"

namespace eng {

using detail::ChannelState;
using detail::DeviceState;
using detail::ModuleState;

namespace {

ChannelState& State() { return ModuleState<DeviceState>().channel; }

// A copy runs: the hook may replace the hooks.
void Run(std::function<void()> hook) {
  if (hook) hook();
}

void Deliver(const detail::ChannelReport& report) {
  ChannelState& state = State();
  switch (report.result) {
    case ChannelResult::StartSuccess:
      Run(state.hooks.startSuccess);
      break;
    case ChannelResult::StartFailure:
      Run(state.hooks.startFailure);
      break;
    case ChannelResult::LoginSuccess:
      Run(state.hooks.loginSuccess);
      break;
    case ChannelResult::LoginFailure:
      Run(state.hooks.loginFailure);
      break;
    case ChannelResult::SwitchAccount:
      Run(state.hooks.switchAccount);
      break;
    case ChannelResult::Logout:
      Run(state.hooks.logout);
      break;
    case ChannelResult::Video: {
      // Without this check, a repeated result would be taken as the answer to a later request.
      if (!state.videoPending) {
        Log::Warning(u"a video result that no request waits for is dropped");
        break;
      }
      state.videoPending = false;
      // Taken first: the hook may ask for the next video.
      const VideoHook hook = std::exchange(state.pendingVideoHook, nullptr);
      if (hook) hook(report.code);
      break;
    }
  }
}

}  // namespace

// Creates the desktop channel on first use if none is installed, so an own SDK should be installed
// before that.
ChannelSdk& ChannelSdk::Current() {
  auto& sdk = State().sdk;
  if (!sdk) sdk = std::make_unique<DesktopChannel>();
  return *sdk;
}

void ChannelSdk::Install(std::unique_ptr<ChannelSdk> sdk) { State().sdk = std::move(sdk); }

// Can be called repeatedly: the receiver object is made again if it is gone, but the SDK is
// started once.
void ChannelReceiver::Ready() {
  ChannelState& state = State();
  if (!state.receiver.Present()) {
    auto object = SceneObject::Create(u"ChannelReceiver");
    object->DontDestroyOnLoad();
    state.receiver = object->AddComponent<ChannelReceiver>();
  }
  if (state.started) return;
  // Set before Start, so a call back into Ready from there does not start it twice.
  state.started = true;
  ChannelSdk::Current().Start();
}

void ChannelReceiver::Receive(ChannelResult result, String code) {
  State().reports.push_back({result, std::move(code), Time::FrameCount()});
}

bool ChannelReceiver::IsLogin() { return State().login; }

void ChannelReceiver::SetLogin(bool login) { State().login = login; }

void ChannelReceiver::SetHooks(ChannelHooks hooks) { State().hooks = std::move(hooks); }

void ChannelReceiver::SetVideoHook(VideoHook hook) { State().videoHook = std::move(hook); }

void ChannelReceiver::AwaitVideo() {
  ChannelState& state = State();
  state.videoPending = true;
  // Moves the hook to the pending request and empties the slot, so a hook set afterwards belongs
  // to the next request.
  state.pendingVideoHook = std::exchange(state.videoHook, nullptr);
}

// Drops only a hook not yet claimed by AwaitVideo; a pending one stays.
void ChannelReceiver::DropVideoHook() { State().videoHook = nullptr; }

void ChannelReceiver::OnFrame() {
  auto& reports = State().reports;
  const std::int64_t frame = Time::FrameCount();
  std::vector<detail::ChannelReport> due, later;
  // A report queued in frame 7 is due from frame 8 on, so hooks do not run in the frame that
  // received it.
  for (auto& report : reports) (report.frame < frame ? due : later).push_back(std::move(report));
  // The list is replaced before delivery, so reports queued by a hook join it without disturbing
  // the loop over due.
  reports = std::move(later);
  for (const auto& report : due) RunGuarded([&] { Deliver(report); });
}

}  // namespace eng
