#pragma once
// Holds the mesh that a mesh renderer on the same object draws.
#include "engine/core/component.hpp"
#include "engine/render/mesh.hpp"

namespace eng {

class MeshHolder final : public Component {
 public:
  const Ref<Mesh>& SharedMesh() const noexcept { return mesh_; }
  void SetSharedMesh(Ref<Mesh> mesh) noexcept { mesh_ = std::move(mesh); }

 private:
  Ref<Mesh> mesh_;
};

}  // namespace eng
