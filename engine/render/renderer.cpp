/*
 * Keeps the material slots beside a parallel list of flags, owned_, telling which slots hold this
 * renderer's own material. Shared setters clear the flags, instanced setters set them, and
 * instanced getters first copy each unowned slot.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/assets.hpp"

namespace eng {

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
  // The size is read before the move empties the argument. Both lists must stay equally long, as
  // MakeInstances indexes them together.
  owned_.assign(materials.size(), false);
  materials_ = std::move(materials);
}

Ref<Material> Renderer::SharedMaterial() const { return materials_.empty() ? Ref<Material>() : materials_.front(); }

void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
    return;
  }
  materials_.front() = std::move(material);
  owned_.front() = false;
}

void Renderer::MakeInstances() {
  const detail::AssetLifeScope life(detail::LifeFor(*this));  // the copies are this renderer's
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    // Skipping owned slots makes repeated calls return the same instances.
    if (owned_[i] || materials_[i].IsNull()) continue;
    auto copy = MakeRef<Material>(*materials_[i]);
    copy->SetName(materials_[i]->Name() + u" (Instance)");
    materials_[i] = std::move(copy);
    owned_[i] = true;
  }
}

std::vector<Ref<Material>> Renderer::Materials() {
  MakeInstances();
  return materials_;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
  owned_.assign(materials.size(), true);
  materials_ = std::move(materials);
}

Ref<Material> Renderer::GetMaterial() {
  MakeInstances();
  return SharedMaterial();
}

void Renderer::SetMaterial(Ref<Material> material) {
  SetSharedMaterial(std::move(material));
  // SetSharedMaterial has added slot 0 if it was missing, so front() is valid.
  owned_.front() = true;
}

}  // namespace eng
