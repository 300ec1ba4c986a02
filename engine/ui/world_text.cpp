/*
 * Turns a text and its font settings into a mesh on the owner object. The setters store their
 * value and rebuild at once, except that a colour change only retints the materials once a mesh
 * exists. Rebuild measures and lays out the text, shifts the glyph quads by the anchor, groups
 * their triangles by atlas page and hands mesh and materials to the object's holder and renderer.
 */
#include "engine/ui/world_text.hpp"

#include <algorithm>

#include "engine/core/assets.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/mesh_holder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/text_layout.hpp"

namespace eng {

void WorldText::SetText(String text) {
  text_ = std::move(text);
  Rebuild();
}

void WorldText::SetFont(Ref<Font> font) {
  font_ = std::move(font);
  Rebuild();
}

void WorldText::SetFontSize(int size) {
  fontSize_ = size;
  Rebuild();
}

void WorldText::SetCharacterSize(float size) {
  characterSize_ = size;
  Rebuild();
}

void WorldText::SetAnchor(TextAnchor anchor) {
  anchor_ = anchor;
  Rebuild();
}

void WorldText::SetAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  Rebuild();
}

void WorldText::SetColor(Color color) {
  color_ = color;
  // The vertices carry no colour, so an existing mesh can stay as it is; without one, Rebuild
  // creates the materials and applies color_ itself.
  if (mesh_.IsNull()) return Rebuild();
  for (const auto& material : materials_) material->SetColor(color_);
}

Ref<Mesh> WorldText::GetMesh() {
  // The result is still null when there is no owner, because Rebuild then returns before making a
  // mesh.
  if (mesh_.IsNull()) Rebuild();
  return mesh_;
}

void WorldText::Rebuild() {
  SceneObject* owner = Owner();
  if (!owner) return;
  auto holder = owner->GetComponent<MeshHolder>();
  if (holder.IsNull()) holder = owner->AddComponent<MeshHolder>();
  auto renderer = owner->GetComponent<MeshRenderer>();
  if (renderer.IsNull()) renderer = owner->AddComponent<MeshRenderer>();
  const detail::AssetLifeScope life(detail::LifeFor(*this));  // the mesh and materials are this text's
  if (mesh_.IsNull()) mesh_ = MakeRef<Mesh>();

  TextSettings settings{font_, fontSize_, color_, alignment_, false, true};
  const Vector2 size = MeasureText(text_, settings);
  const TextLayout layout = LayoutText(text_, settings, size);
  // In font pixels, before characterSize_ scales them: for a block 100 wide and an anchor factor
  // of 0.5, origin.x is 50 and a point at x = 50 moves to 0.
  const Vector2 origin(AnchorX(anchor_) * size.x, AnchorY(anchor_) * size.y);
  const auto& pages = layout.font->Pages();

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<std::vector<int>> triangles(pages.size());
  for (const GlyphQuad& quad : layout.quads) {
    const Rect r(quad.rect.position() - origin, quad.rect.size());
    const int base = static_cast<int>(vertices.size());
    for (const Vector2 corner : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())})
      vertices.emplace_back(corner.x * characterSize_, corner.y * characterSize_, 0.0f);
    const Rect& t = quad.uv;
    uv.insert(uv.end(), {t.min(), Vector2(t.xMin(), t.yMax()), t.max(), Vector2(t.xMax(), t.yMin())});
    // Indices follow the order the corners were added: the second quad has base 4 and gives 4, 5,
    // 6 and 4, 6, 7.
    triangles[static_cast<std::size_t>(quad.page)].insert(triangles[static_cast<std::size_t>(quad.page)].end(),
                                                          {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh_->Clear();
  mesh_->SetVertices(std::move(vertices));
  mesh_->SetUv(std::move(uv));
  mesh_->SetSubMeshCount(std::max<int>(1, static_cast<int>(pages.size())));
  for (std::size_t i = 0; i < triangles.size(); ++i) mesh_->SetTriangles(std::move(triangles[i]), static_cast<int>(i));
  mesh_->RecalculateBounds();

  // Materials of earlier rebuilds are reused; only pages beyond them get a new one.
  while (materials_.size() < pages.size()) {
    auto material = MakeRef<Material>(u"Text");
    material->SetRenderMode(RenderMode::Fade);
    materials_.push_back(material);
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    materials_[i]->SetMainTexture(pages[i]);
    materials_[i]->SetColor(color_);
  }
  holder->SetSharedMesh(mesh_);
  renderer->SetSharedMaterials(materials_);
}

}  // namespace eng
