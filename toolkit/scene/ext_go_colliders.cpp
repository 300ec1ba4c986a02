/*
 * Reads the collider's source back as a mesh, and on writing passes the mesh along with its data
 * so that a later read can return it.
 */
#include "toolkit/scene/ext_go_colliders.hpp"

namespace Velmor::ExtGo {

eng::Ref<eng::Mesh> McMesh(const Receiver& a) { return Mc(a)->Source().As<eng::Mesh>(); }

void McMesh(const Receiver& a, const eng::Ref<eng::Mesh>& msh) {
  const auto collider = Mc(a);
  if (msh.IsNull()) collider->ClearMesh();
  else collider->SetMesh(msh->Vertices(), msh->Triangles(), msh);
}

}  // namespace Velmor::ExtGo
