/*
 * Emits one quad per image, taking texture and UVs from the sprite when there is one.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

namespace eng {

void Image::SetFillAmount(float amount) noexcept { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::Populate(const Rect& rect, std::vector<UiMesh>& meshes) const {
  UiMesh mesh;
  Rect uv(0, 0, 1, 1);
  if (!sprite_.IsNull()) {
    mesh.texture = sprite_->Texture();
    uv = sprite_->UvRect();
  } else {
    mesh.texture = texture_;
  }
  Rect area = rect;
  if (type_ == ImageType::Filled) {
    // An empty fill adds no mesh. Otherwise area and UVs shrink together, which crops the picture
    // instead of squeezing it: at 0.25, a 200-wide image draws its left 50.
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod_ == FillMethod::Horizontal) {
      area.width *= fillAmount_;
      uv.width *= fillAmount_;
    } else {
      area.height *= fillAmount_;
      uv.height *= fillAmount_;
    }
  }
  AddQuad(mesh.vertices, area, uv, GetColor());
  meshes.push_back(std::move(mesh));
}

}  // namespace eng
