#pragma once
// Two text effects on a UI text: BlinkText fades it out and in over 2 x duration, WriteText types a text out
// one character at a time behind a "_" caret. Both count scaled time.
#include "engine/core/sequence.hpp"
#include "engine/core/text.hpp"
#include "engine/ui/text.hpp"
#include "toolkit/scene/mb.hpp"

class BlinkText : public Mb {
 public:
  float duration = 1;

  void OnStart() override;
  void OnFrame() override;

 private:
  eng::Ref<eng::Text> text;
  bool isAlphaDown = true;
  float t = 0;
};

class WriteText : public Mb {
 public:
  // The UI text on this object unless set before creation.
  eng::Ref<eng::Text> txt;
  float writeTime = 0.1f;
  float staWaitTime = 0.5f;
  float endWaitTime = 2;

  // "_" for staWaitTime, then one more character every writeTime, the whole text for endWaitTime, then empty.
  void Show(eng::String text);

  void OnCreate() override;

 private:
  eng::Sequence ShowCor(eng::String text, float writeTime_, float staWaitTime_, float endWaitTime_);
};
