#pragma once
// A fader for every 3D text, text mesh, UI text and UI image under an object, and two scene-wide tools: one
// recolours every element of one colour, the other sets every text's font.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/world_text.hpp"
#include "toolkit/scene/mb.hpp"

class UIChange : public Mb {
 public:
  float alpha = 1;
  eng::Color color;
  eng::Color color2;
  eng::Ref<eng::Font> font;
  eng::Ref<eng::Font> tmpFont;

  // Collects the elements under this object in place of the last ones, and appends their alphas to the
  // recorded ones (so the alphas first recorded stay first).
  void Alpha();
  // Every active element of colour color takes color2; every other keeps its own.
  void Color();
  // Every active 3D text takes tmpFont, every text mesh and UI text font.
  void Font();

  // alpha clamped into [0, 1]; element i of each kind at its recorded alpha i times alpha.
  void OnFrame() override;

 private:
  std::vector<eng::Ref<eng::Text3D>> tmpLis;
  std::vector<eng::Ref<eng::TextMesh>> tmLis;
  std::vector<eng::Ref<eng::Text>> txtLis;
  std::vector<eng::Ref<eng::Image>> imgLis;
  std::vector<float> tmpALis, tmALis, txtALis, imgALis;
};
