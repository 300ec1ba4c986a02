/*
 * Creates named objects at a local position; Part builds on Child and adds size, rotation, a
 * primitive's mesh and a colour.
 */
#include "content/parts.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"

eng::Ref<eng::SceneObject> Child(const eng::Ref<eng::SceneObject>& parent, eng::String name, eng::Vector3 pos) {
  auto object = eng::SceneObject::Create(std::move(name));
  // Parenting comes before the position is set, so pos ends up relative to the parent whatever
  // reparenting did to the transform.
  if (!parent.IsNull()) object->GetTransform()->SetParent(parent->GetTransform(), false);
  object->GetTransform()->SetLocalPosition(pos);
  return object;
}

eng::Ref<eng::SceneObject> Part(const eng::Ref<eng::SceneObject>& parent, eng::PrimitiveType type, eng::Vector3 pos,
                                eng::Vector3 scale, eng::Color color, eng::Vector3 euler) {
  auto part = Child(parent, u"Part", pos);
  part->GetTransform()->SetLocalScale(scale);
  part->GetTransform()->SetLocalEulerAngles(euler);
  part->AddComponent<eng::MeshHolder>()->SetSharedMesh(eng::Primitives::GetMesh(type));
  // A new material for each part lets one be recoloured without changing the others.
  auto material = eng::MakeRef<eng::Material>(u"Part");
  material->SetColor(color);
  part->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
  return part;
}
