#include "engine/ui/text.hpp"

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

void Text::Populate(const Rect& rect, std::vector<UiMesh>& meshes) const {
  if (text_.empty()) return;
  AppendGlyphMeshes(LayoutText(text_, Settings(), rect.size()), rect.min(), meshes);
}

}  // namespace eng
