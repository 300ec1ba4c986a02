#pragma once
// A UI text: font, size (or the best fit to its rectangle), colour, alignment in its rectangle, word wrap and
// colour tags.
#include "engine/core/text.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace eng {

class Text : public Graphic {
 public:
  Text() = default;
  Text(const Text&) = default;

  const String& GetText() const noexcept { return text_; }
  void SetText(String text) { text_ = std::move(text); }
  // Null: the default font.
  const Ref<Font>& GetFont() const noexcept { return font_; }
  void SetFont(Ref<Font> font) { font_ = std::move(font); }
  int FontSize() const noexcept { return fontSize_; }
  void SetFontSize(int size) noexcept { fontSize_ = size; }
  TextAnchor Alignment() const noexcept { return alignment_; }
  void SetAlignment(TextAnchor alignment) noexcept { alignment_ = alignment; }
  // Lines wrap at the rectangle's width (default); otherwise they run past it.
  bool WordWrap() const noexcept { return wordWrap_; }
  void SetWordWrap(bool wrap) noexcept { wordWrap_ = wrap; }
  bool SupportRichText() const noexcept { return richText_; }
  void SetSupportRichText(bool rich) noexcept { richText_ = rich; }
  // With best fit the text is drawn at the largest size up to its font size (and at least 1) at which it fits
  // its rectangle on its lines unwrapped; off by default.
  bool BestFit() const noexcept { return bestFit_; }
  void SetBestFit(bool fit) noexcept { bestFit_ = fit; }
  // The size the text is drawn and measured at: the font size, or the best fit's.
  int ShownFontSize() const;

  // Size of the text laid out without a width limit.
  Vector2 PreferredSize() const;
  // For one line of text: the distance from the rectangle's left edge to the point before the index-th unit.
  float CaretX(int index) const;

 protected:
  void Populate(const Rect& rect, std::vector<UiMesh>& meshes) const override;

 private:
  TextSettings Settings() const;

  String text_;
  Ref<Font> font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wordWrap_ = true;
  bool richText_ = true;
  bool bestFit_ = false;
};

}  // namespace eng
