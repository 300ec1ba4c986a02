#pragma once
// The environment manager beside the level builder: scene dressing with fogged columns and rows of buildings.
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/material.hpp"
#include "toolkit/scene/singleton.hpp"

class Es : public Singleton<Es> {
 public:
  // Nothing to prepare.
  void Init() {}

  // Colours the column and background materials and sets their height fog (fogY: start, end).
  static void ColumnsCol(const eng::Ref<eng::Material>& columnMat, const eng::Ref<eng::Material>& bgMat,
                         eng::Color columnCol, eng::Color bgUCol, eng::Color bgDCol, eng::Vector2 fogY);
  // Rows of columns along +z, one row per x of xs, each len long: widths within sz, heights within y, gaps
  // within spc, x jittered by up to dx; the columns rise from the fog start fogY.x.
  static void CrtColumns(const eng::Ref<eng::SceneObject>& columnPf, const eng::Ref<eng::Transform>& columnsTf,
                         const std::vector<float>& xs, float dx, eng::Vector2 y, eng::Vector2 sz, eng::Vector2 spc,
                         eng::Vector2 fogY, float len);
  // Both sides of a road roadW wide lined with buildings up to l along +z, drawn from the templates with a box
  // collider under the resource folder path.
  void CrtBlds(const eng::String& path, float roadW, float l);
};
