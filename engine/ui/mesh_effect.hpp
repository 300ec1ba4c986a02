#pragma once
// A component that changes the triangles of the UI element on its object before they are drawn (shadow,
// outline). Effects run in component order, each on every texture's triangles.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/render/overlay.hpp"

namespace eng {

class MeshEffect : public Behaviour {
 public:
  virtual void ModifyMesh(std::vector<OverlayVertex>& vertices) = 0;

 protected:
  MeshEffect() = default;
  MeshEffect(const MeshEffect&) = default;
};

}  // namespace eng
