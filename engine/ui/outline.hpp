#pragma once
// An outline around a UI element: four shadows, one toward each diagonal.
#include "engine/ui/shadow.hpp"

namespace eng {

class Outline : public Shadow {
 public:
  Outline() = default;
  Outline(const Outline&) = default;

  void ModifyMesh(std::vector<OverlayVertex>& vertices) override;
};

}  // namespace eng
