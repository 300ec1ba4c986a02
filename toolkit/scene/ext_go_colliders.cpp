#include "toolkit/scene/ext_go_colliders.hpp"

namespace Velmor::ExtGo {

eng::Ref<eng::Mesh> McMesh(const Receiver& a) {
  const auto collider = Mc(a);
  if (collider->Vertices().empty()) return nullptr;
  auto msh = eng::MakeRef<eng::Mesh>();
  msh->SetVertices(collider->Vertices());
  msh->SetTriangles(collider->Triangles());
  return msh;
}

void McMesh(const Receiver& a, const eng::Ref<eng::Mesh>& msh) {
  const auto collider = Mc(a);
  if (msh.IsNull()) collider->ClearMesh();
  else collider->SetMesh(msh->Vertices(), msh->Triangles());
}

}  // namespace Velmor::ExtGo
