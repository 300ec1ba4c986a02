#pragma once
// A UI image: a sprite (or a whole texture, or plain white), tinted by its colour, drawn whole or filled
// in part from the left or the bottom.
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
 public:
  Image() = default;
  Image(const Image&) = default;

  const Ref<Sprite>& GetSprite() const noexcept { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) { sprite_ = std::move(sprite); }
  // Used when there is no sprite.
  const Ref<Texture2D>& GetTexture() const noexcept { return texture_; }
  void SetTexture(Ref<Texture2D> texture) { texture_ = std::move(texture); }
  ImageType Type() const noexcept { return type_; }
  void SetType(ImageType type) noexcept { type_ = type; }
  FillMethod GetFillMethod() const noexcept { return fillMethod_; }
  void SetFillMethod(FillMethod method) noexcept { fillMethod_ = method; }
  float FillAmount() const noexcept { return fillAmount_; }
  // Clamped into [0, 1].
  void SetFillAmount(float amount) noexcept;

 protected:
  void Populate(const Rect& rect, std::vector<UiMesh>& meshes) const override;

 private:
  Ref<Sprite> sprite_;
  Ref<Texture2D> texture_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
};

}  // namespace eng
