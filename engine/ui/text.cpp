#include "engine/ui/text.hpp"

#include <algorithm>

#include "engine/ui/text_mesh_builder.hpp"

namespace eng {

TextSettings Text::Settings() const {
  return TextSettings{font_, fontSize_, GetColor(), alignment_, wordWrap_, richText_};
}

Vector2 Text::PreferredSize() const {
  TextSettings settings = Settings();
  settings.wordWrap = false;
  return MeasureText(text_, settings);
}

float Text::CaretX(int index) const {
  TextSettings settings = Settings();
  settings.wordWrap = false;
  const auto before = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(text_.size())));
  const float width = MeasureText(text_, settings).x;
  return (GetRectTransform().Size().x - width) * AnchorX(alignment_) +
         MeasureText(std::u16string_view(text_).substr(0, before), settings).x;
}

void Text::Populate(const Rect& rect, std::vector<UiMesh>& meshes) const {
  if (text_.empty()) return;
  AppendGlyphMeshes(LayoutText(text_, Settings(), rect.size()), rect.min(), meshes);
}

}  // namespace eng
