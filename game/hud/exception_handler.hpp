#pragma once
// Shows the last error or exception logged as red text at the top left, fading out; nothing in the editor.
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/render/animation_curve.hpp"
#include "engine/render/texture2d.hpp"
#include "engine/ui/gui_style.hpp"
#include "toolkit/scene/mb.hpp"

class ExceptionHandler : public Mb {
 public:
  // Visibility over the fade, by fraction of time.
  eng::AnimationCurve curve = eng::AnimationCurve::EaseInOut(0, 1, 1, 0);
  eng::Color fc{1, 0, 0, 1};
  eng::Color bc{0, 0, 0, 0};
  int fontSize = 30;
  // Fade length in seconds.
  float time = 3;
  // Seconds since the last message shown, capped at time.
  float dt = 3;
  // Current visibility.
  float t = 0;
  eng::String error;
  eng::GuiStyle style;

  // Errors and exceptions outside the editor replace the message and restart the fade.
  void HandleLog(const eng::String& logStr, const eng::String& stackTrace, eng::LogType type);
  static eng::Ref<eng::Texture2D> FillTexture(int width, int height, eng::Color color);

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnGui() override;
  void OnDisable() override;

 private:
  int hook = -1;
  eng::Ref<eng::Texture2D> background;
};
