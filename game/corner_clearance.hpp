#pragma once
// Keeps a UI rectangle of an overlay canvas out of the settings panel's lower-left corner at any screen size: the
// rectangle, anchored and pivoted at the bottom centre of a parent that covers the screen, stands in the middle
// of the screen's room above the corner, shrunk (never grown) so that it fits there with `margin` canvas units
// on every side. A screen no higher than the corner leaves no such room: the rectangle then fits the whole screen.
#include "toolkit/scene/mb.hpp"

class CornerClearance : public Mb {
 public:
  float margin = 20;

  void OnLateFrame() override;
};
