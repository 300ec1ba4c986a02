#pragma once
// Skins: a shared skin asset of colours and fonts, and the behaviours that take their colour or font from it
// when created (and every frame inside the editor). A skin applies only while its IsMbUdate is set.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/font.hpp"
#include "toolkit/scene/mb.hpp"

class FlexibleUIData : public eng::Object {
 public:
  std::vector<eng::Color> colors;
  std::vector<eng::Ref<eng::Font>> fonts;
  bool IsMbUdate = false;
};

class FlexibleUI : public Mb {
 public:
  eng::Ref<FlexibleUIData> skinData;

  virtual void OnSkinUI() {}
  void OnCreate() override;
  void OnFrame() override;
};

class FlexibleUIType : public FlexibleUI {
 public:
  enum class UIType : int { Image = 0, Text = 1, Shadow = 2, TextColor = 3, TextFont = 4 };

  UIType type = UIType::Image;
  // Entries of the skin's lists; one past the end takes entry 0.
  int colorIdx = 0;
  int fontIdx = 0;
  // Text and TextColor keep the text's own alpha.
  bool isAplha = false;

  // On this object's own component: Image, Text (colour and font), Shadow (effect colour), TextColor, TextFont.
  // A skin list that is empty leaves what it would set unchanged.
  void OnSkinUI() override;
};
