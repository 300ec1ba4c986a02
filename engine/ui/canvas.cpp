/*
 * Fits canvases to the screen and draws their graphics. DrawAll takes the active canvases from the
 * lowest sorting order up, lays each one out, then hands the meshes of its graphics to one batcher
 * that is flushed at the end. Layout has to come first, because the matrices that place the meshes
 * are read from the transforms it sets.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/finders.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_batcher.hpp"

namespace eng {

// UpdateLayout uses the RectTransform without a null check, so one is made sure of here.
void Canvas::OnAttached() {
  if (Owner()->GetComponent<RectTransform>().IsNull()) Owner()->AddComponent<RectTransform>();
  Behaviour::OnAttached();
}

// Blending in log2 makes doubling and halving cancel out. A 1600 by 600 screen against 800 by 600
// gives w = 1 and h = 0; with a match of 0.5 the scale is 2^0.5, about 1.41.
float Canvas::ScaleFactor() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor;
  const float w = std::log2(static_cast<float>(Platform::ScreenWidth()) / referenceResolution.x);
  const float h = std::log2(static_cast<float>(Platform::ScreenHeight()) / referenceResolution.y);
  const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(w + (h - w) * t);
}

void Canvas::UpdateLayout() {
  const float scale = ScaleFactor();
  const Vector2 screen(static_cast<float>(Platform::ScreenWidth()), static_cast<float>(Platform::ScreenHeight()));
  auto rect = Owner()->GetComponent<RectTransform>();
  rect->SetAnchorMin(Vector2::zero);
  rect->SetAnchorMax(Vector2::zero);
  rect->SetPivot(Vector2(0.5f, 0.5f));
  // The size is in canvas units: a 1600 by 1200 screen at scale 2 gives 800 by 600, which the
  // local scale below brings back to the full screen.
  rect->SetSizeDelta(screen / scale);
  Transform& transform = Owner()->TransformRaw();
  transform.SetPosition(Vector3(screen.x / 2, screen.y / 2, 0));
  transform.SetRotation(Quaternion::identity);
  transform.SetLocalScale(Vector3(scale, scale, scale));
  Owner()->VisitSubtree(false, [](const SceneObject& object) {
    if (auto r = object.GetComponent<RectTransform>(); !r.IsNull()) r->Sync();
    return false;
  });
}

// Parents come before their children, so a child is drawn over its parent. EventSystem::Raycast
// reads this list backwards.
std::vector<Graphic*> Canvas::Graphics() const {
  std::vector<Graphic*> out;
  Owner()->VisitSubtree(false, [&](const SceneObject& object) {
    for (const auto& component : object.Components())
      if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsActiveAndEnabled())
        out.push_back(graphic);
    return false;
  });
  return out;
}

std::vector<Canvas*> Canvas::DrawOrder() {
  std::vector<Canvas*> out;
  for (const auto& canvas : FindObjectsOfType<Canvas>())
    if (canvas->IsActiveAndEnabled()) out.push_back(canvas.Raw());
  // Stable, so canvases with equal sorting orders keep the order in which they were found.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void Canvas::DrawAll() {
  UiBatcher batcher;
  for (Canvas* canvas : DrawOrder()) {
    canvas->UpdateLayout();
    for (Graphic* graphic : canvas->Graphics()) {
      const Matrix4x4& toScreen = graphic->Owner()->TransformRaw().LocalToWorldMatrix();
      for (UiMesh& mesh : graphic->BuildMeshes()) batcher.Add(mesh, toScreen);
    }
  }
  batcher.Flush();
}

}  // namespace eng
