/*
 * Runs two text effects over time. BlinkText moves a clock back and forth between 0 and duration
 * and uses its share as the alpha; WriteText runs a sequence that rewrites the text between waits.
 */
#include "game/hud/text_effects.hpp"

#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/waits.hpp"
#include "toolkit/values/colour_operations.hpp"

void BlinkText::OnStart() {
  // Starting at the full duration, with the alpha going down, makes the text begin opaque.
  t = duration;
  text = Velmor::ExtGo::Txt(go());
}

void BlinkText::OnFrame() {
  t += isAlphaDown ? -Dt() : Dt();
  if (t < 0 || t > duration) isAlphaDown = !isAlphaDown;
  text->SetColor(Velmor::ExtC::A(text->GetColor(), t / duration));
}

void WriteText::OnCreate() {
  if (txt.IsNull()) txt = Velmor::ExtGo::Txt(go());
}

void WriteText::Show(eng::String text) { StaCor(ShowCor(std::move(text), writeTime, staWaitTime, endWaitTime)); }

// The parameters are taken by value so that they outlive Show while the sequence is suspended;
// changing the time fields later does not affect a running sequence. "Hi" shows as "_", "H_",
// "Hi_", then empty.
eng::Sequence WriteText::ShowCor(eng::String text, float writeTime_, float staWaitTime_, float endWaitTime_) {
  txt->SetText(u"_");
  co_await Velmor::Wf::S(staWaitTime_);
  for (std::size_t i = 0; i < text.size(); ++i) {
    co_await Velmor::Wf::S(writeTime_);
    txt->SetText(text.substr(0, i + 1) + u"_");
  }
  co_await Velmor::Wf::S(endWaitTime_);
  txt->SetText(u"");
}
