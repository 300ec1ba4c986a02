/*
 * Sets up a small fixed scene: a tagged camera aimed at the origin, a light, a coloured cube left
 * at its default position, and a canvas with two centred lines. AddLine makes one such line under
 * the canvas, which must therefore be created first.
 */
#include "content/stand_in_scene.hpp"

#include "engine/core/camera.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

using namespace eng;

void AddLine(const Ref<SceneObject>& canvas, String text, float y, Color color) {
  auto line = SceneObject::Create(u"Text");
  line->GetTransform()->SetParent(canvas->GetTransform(), false);
  auto rect = line->AddComponent<RectTransform>();
  // The width of 520 leaves 10 units on either side of the 540 reference width.
  rect->SetSizeDelta({520, 80});
  rect->SetAnchoredPosition({0, y});
  auto label = line->AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(48);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(color);
}

}  // namespace

void BuildStandInScene() {
  auto camera = SceneObject::Create(u"Main Camera");
  camera->SetTag(u"MainCamera");
  camera->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({0, 1.5f, -4});
  // Comes after the position is set, because the direction is taken from where the camera stands;
  // here it looks down by about 21 degrees.
  camera->GetTransform()->LookAt(Vector3::zero);

  auto light = SceneObject::Create(u"Light");
  light->AddComponent<Light>();
  light->GetTransform()->SetEulerAngles({50, -30, 0});

  auto cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  cube->GetTransform()->SetEulerAngles({0, 35, 0});
  cube->GetComponent<MeshRenderer>()->GetMaterial()->SetColor(Color(0.96f, 0.62f, 0.2f, 1));

  auto canvas = SceneObject::Create(u"Canvas");
  auto layout = canvas->AddComponent<Canvas>();
  layout->referenceResolution = {540, 960};
  // Offsets of 300 and -300 put the lines on opposite sides of the cube in the picture.
  AddLine(canvas, u"dogflow", 300, Color::white);
  AddLine(canvas, u"过关成功", -300, Color(1, 0.92f, 0.016f, 1));
}
