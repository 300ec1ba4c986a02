#include "services/video_click.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/device/channel_sdk.hpp"
#include "game/player.hpp"
#include "services/sdk_manager.hpp"

void VideoClick::OnStart() {
  VideoButton = GetSceneObject()->GetComponent<eng::Button>();
  if (!VideoButton.Present()) return;
  VideoButton->onClick.AddListener([self = eng::Ref<VideoClick>::FromThis(this)] {
    if (self.Present()) self->OnclickVideo();
  });
}

void VideoClick::OnclickVideo() {
  // The hook holds a handle: a button gone with its scene by the time the result comes does nothing.
  eng::ChannelReceiver::SetVideoHook([self = eng::Ref<VideoClick>::FromThis(this)](const eng::String& code) {
    if (self.Present()) self->LevelSkip(code);
  });
  SDKManager::Instance()->ShowReward();
}

void VideoClick::LevelSkip(const eng::String& code) {
  if (code != u"1") return;
  if (gc.Present()) gc->LevelCompletedVideo();
  if (click.Present()) click->Click();
  Player::boo = true;
}
