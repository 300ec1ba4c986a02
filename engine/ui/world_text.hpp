#pragma once
// Text in the 3D scene, drawn by a mesh renderer on its object (added at the first change): glyph quads in the
// object's x-y plane, facing -z, one submesh and blended material per atlas page, tinted by the colour.
// The anchor is the point of the text block at the object's origin. Colour tags are removed; one colour
// applies to the whole text.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text_anchor.hpp"

namespace eng {

class WorldText : public Component {
 public:
  const String& GetText() const noexcept { return text_; }
  void SetText(String text);
  const Ref<Font>& GetFont() const noexcept { return font_; }
  // Null: the default font.
  void SetFont(Ref<Font> font);
  int FontSize() const noexcept { return fontSize_; }
  void SetFontSize(int size);
  // World units per font pixel.
  float CharacterSize() const noexcept { return characterSize_; }
  void SetCharacterSize(float size);
  Color GetColor() const noexcept { return color_; }
  void SetColor(Color color);
  TextAnchor Anchor() const noexcept { return anchor_; }
  void SetAnchor(TextAnchor anchor);
  // Alignment of the lines within the block.
  TextAnchor Alignment() const noexcept { return alignment_; }
  void SetAlignment(TextAnchor alignment);

  // The mesh drawn (built on first need).
  Ref<Mesh> GetMesh();

 protected:
  WorldText() = default;
  // The copy builds a mesh and materials of its own.
  WorldText(const WorldText& other)
      : Component(other), text_(other.text_), font_(other.font_), fontSize_(other.fontSize_),
        characterSize_(other.characterSize_), color_(other.color_), anchor_(other.anchor_),
        alignment_(other.alignment_) {}

 private:
  void Rebuild();

  String text_;
  Ref<Font> font_;
  int fontSize_ = 14;
  float characterSize_ = 0.1f;
  Color color_ = Color::white;
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  Ref<Mesh> mesh_;
  std::vector<Ref<Material>> materials_;
};

// The text mesh kind of 3D text.
class TextMesh final : public WorldText {
 public:
  TextMesh() = default;
  TextMesh(const TextMesh&) = default;
};

// The 3D text component kind of 3D text.
class Text3D final : public WorldText {
 public:
  Text3D() = default;
  Text3D(const Text3D&) = default;
};

}  // namespace eng
