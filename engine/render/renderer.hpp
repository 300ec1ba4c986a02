#pragma once
// Base of every component that draws: enabled flag and material slots. The instanced materials are the
// renderer's own: on first access each slot that holds a shared material gets a copy, so changes touch this
// renderer only. A material set through the instanced setters counts as the renderer's own.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace eng {

class Renderer : public Component {
 public:
  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled) noexcept { enabled_ = enabled; }

  // Slots as assigned (shared with other renderers).
  const std::vector<Ref<Material>>& SharedMaterials() const noexcept { return materials_; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  // Slot 0, or null without slots.
  Ref<Material> SharedMaterial() const;
  // Replaces slot 0 (adding it when there are no slots).
  void SetSharedMaterial(Ref<Material> material);

  // Instanced materials: copies on first access.
  std::vector<Ref<Material>> Materials();
  void SetMaterials(std::vector<Ref<Material>> materials);
  // Slot 0's instance, or null without slots.
  Ref<Material> GetMaterial();
  void SetMaterial(Ref<Material> material);

 protected:
  Renderer() = default;
  // A copy shares the slots; its own copies are made when it is first asked for them.
  Renderer(const Renderer& other) : Component(other), enabled_(other.enabled_), materials_(other.materials_),
                                    owned_(other.materials_.size(), false) {}

 private:
  void MakeInstances();

  bool enabled_ = true;
  std::vector<Ref<Material>> materials_;
  std::vector<bool> owned_;
};

}  // namespace eng
