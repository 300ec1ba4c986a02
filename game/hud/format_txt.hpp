#pragma once
// A HUD number text. It shows its fixed caption whatever the number.
#include "engine/ui/text.hpp"
#include "toolkit/scene/mb.hpp"

class FormatTxt : public Mb {
 public:
  eng::Ref<eng::Text> txt;

  void Data(float data);
};
