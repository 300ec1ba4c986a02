#pragma once
// Keeps a best-fit text readable: it is drawn at minPixels screen pixels or larger (its font size raised to that
// where its own is smaller, but never beyond what its box's height holds), and a text that does not fit its line
// at that size is cut, ending in "…". It acts late in every frame, so a text set during the frame is cut before
// it is drawn; a text cut while its scale was small is cut again from the whole text once it grows.
#include "engine/core/text.hpp"
#include "engine/math/vector2.hpp"
#include "toolkit/scene/mb.hpp"

class TextFloor : public Mb {
 public:
  float minPixels = 10;

  // The smallest font size the text is drawn at: minPixels on screen, at least 1, and no larger than the size
  // whose line fills its box's height.
  int MinSize() const;
  void OnLateFrame() override;

 private:
  // The text as its owner set it, and the font size the owner gave it.
  eng::String wholeText;
  int ownSize = 0;
  // What was judged last: the text and font size left on the text, its box and its scale; measured again only
  // when one of them changed (the owner setting the whole text again counts as no change).
  eng::String judgedText;
  int judgedSize = 0;
  eng::Vector2 judgedBox;
  float judgedScale = 0;
};
