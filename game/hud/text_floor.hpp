#pragma once
// Keeps a best-fit text readable: the best fit may shrink it down to minPixels screen pixels (never below, and
// never above its font size); a text that does not fit its line at that size is cut, ending in "…". It acts late
// in every frame, so a text set during the frame is cut before it is drawn.
#include "engine/core/text.hpp"
#include "engine/math/vector2.hpp"
#include "toolkit/scene/mb.hpp"

class TextFloor : public Mb {
 public:
  float minPixels = 10;

  // The smallest font size the text is drawn at: minPixels on screen, from 1 up to the text's font size.
  int MinSize() const;
  void OnLateFrame() override;

 private:
  // What was judged last: the text, its box and its scale; measured again only when one of them changed.
  eng::String judgedText;
  eng::Vector2 judgedBox;
  float judgedScale = 0;
};
