/*
 * Turns a panel's opening and closing into requests to SDKManager, chosen by the panel's flags,
 * and stops game time for windows.
 */
#include "services/panel_ads_ctrl.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "services/sdk_manager.hpp"

namespace {

constexpr float interDelay = 0.8f;

}  // namespace

void PanelAdsCtrl::OnStart() { HideVideo = GetSceneObject()->GetComponent<eng::Button>(); }

void PanelAdsCtrl::OnEnable() {
  if (_showBanner) {
    SDKManager::Instance()->HidenBanner();
    SDKManager::Instance()->ShowBanner(u"0");
  }
  // With both flags set, the banner asked for above is hidden again and the big native ad takes
  // its place.
  if (_showbigNative) {
    SDKManager::Instance()->HidenBanner();
    SDKManager::Instance()->ShowBigNative();
  }
  if (_showInter) {
    eng::Store& store = eng::Store::Global();
    // With storeIntegerCompare 0 and no stored value, the first opening reads 0, stores 1 and
    // shows no interstitial; the next reads 1 and asks for one.
    if (firstTimesHide && store.GetInt(storeKeyName, 0) == storeIntegerCompare) {
      store.SetInt(storeKeyName, 1);
      store.Save();
    } else {
      SDKManager::Instance()->ShowInters(interDelay);
    }
  }
  if (_HideVideo && HideVideo.Present() && !hideVideoHandled) {
    hideVideoHandled = true;
    HideVideo->onClick.AddListener([] { SDKManager::Instance()->ShowHidenVideo(); });
  }
}

void PanelAdsCtrl::OnDisable() {
  if (_showbigNative && _showBanner_end) {
    SDKManager::Instance()->HideBig();
    SDKManager::Instance()->HidenBanner();
    SDKManager::Instance()->ShowBanner(u"0");
  }
  // The delay runs on SDKManager, so it outlasts this panel.
  if (_showInter_end) SDKManager::Instance()->ShowInters(interDelay);
}

void SetWindowTime::OnEnable() { eng::Time::SetScale(0.0f); }

void SetWindowTime::OnDisable() { eng::Time::SetScale(1.0f); }
