/*
 * Feeds a string and its style through the text layout, for drawing in Populate and for measuring
 * in PreferredSize and CaretX. These take their style from Settings, which asks ShownFontSize for
 * the size, so best fit affects drawing and measuring alike.
 */
#include "engine/ui/text.hpp"

#include <algorithm>

#include "engine/ui/text_mesh_builder.hpp"

namespace eng {

TextSettings Text::Settings() const {
  return TextSettings{font_, ShownFontSize(), GetColor(), alignment_, wordWrap_, richText_};
}

int Text::ShownFontSize() const {
  if (!bestFit_ || text_.empty()) return fontSize_;
  const Vector2 box = GetRectTransform().Size();
  // Settings calls this method, so using it here would recurse without end.
  TextSettings settings{font_, fontSize_, GetColor(), alignment_, false, richText_};
  const auto fits = [&](int size) {
    settings.fontSize = size;
    const Vector2 need = MeasureText(text_, settings);
    return need.x <= box.x && need.y <= box.y;
  };
  if (fits(fontSize_)) return fontSize_;
  // Glyphs grow with the size: start at the proportional size and step down to one that fits.
  const Vector2 need = MeasureText(text_, settings);
  const auto ratio = [](float room, float length) { return length > room ? room / length : 1.0f; };
  const float scale = std::min(ratio(box.x, need.x), ratio(box.y, need.y));
  // At font size 20, a need of 150 by 25 in a box of 100 by 20 gives min(0.67, 0.8), so the search
  // starts at 13.
  int size = std::clamp(static_cast<int>(static_cast<float>(fontSize_) * scale), 1, fontSize_);
  while (size > 1 && !fits(size)) --size;
  return size;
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
  // The gap left by the alignment plus the width before the caret: a centred text 40 wide in a box
  // of 100 starts at 30.
  return (GetRectTransform().Size().x - width) * AnchorX(alignment_) +
         MeasureText(std::u16string_view(text_).substr(0, before), settings).x;
}

void Text::Populate(const Rect& rect, std::vector<UiMesh>& meshes) const {
  if (text_.empty()) return;
  AppendGlyphMeshes(LayoutText(text_, Settings(), rect.size()), rect.min(), meshes);
}

}  // namespace eng
