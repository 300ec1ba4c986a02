#pragma once
// Behaviours on the game's panels: PanelAdsCtrl shows and hides ads as its panel opens and closes;
// SetWindowTime stops game time while its window is open.
#include "engine/core/behaviour.hpp"
#include "engine/core/text.hpp"
#include "engine/ui/button.hpp"

class PanelAdsCtrl : public eng::Behaviour {
 public:
  bool firstTimesHide = false;
  // The stored integer key that firstTimesHide compares.
  eng::String storeKeyName;
  int storeIntegerCompare = 0;
  bool _showBanner = false;
  bool _showbigNative = false;
  bool _showInter = false;
  bool _HideVideo = false;
  bool _showBanner_end = false;
  bool _showInter_end = false;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Ref<eng::Button> HideVideo;
  bool hideVideoHandled = false;  // its click handler is added once
};

class SetWindowTime : public eng::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
