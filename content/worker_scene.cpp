/*
 * Adds two objects with their components to the scene and hangs the given camera under the second.
 */
#include "content/worker_scene.hpp"

#include "content/parts.hpp"
#include "engine/core/transform.hpp"
#include "game/worker_spawner.hpp"
#include "game/camera_manager.hpp"
#include "game/level_builder.hpp"

void BuildWorkerScene(const eng::Ref<eng::SceneObject>& camera) {
  Child(nullptr, u"Bs")->AddComponent<Bs>();
  auto rig = Child(nullptr, u"Cm");
  const auto cameraTf = camera->GetTransform();
  // Taking the camera's pose before the parenting leaves the camera with no offset from the rig.
  rig->GetTransform()->SetPosition(cameraTf->Position());
  rig->GetTransform()->SetRotation(cameraTf->Rotation());
  cameraTf->SetParent(rig->GetTransform(), true);
  // Ls::I() is dereferenced, so its object must exist by now.
  rig->AddComponent<Cm>()->followTf = Ls::I()->tf();
}
