#include "game/hud/text_floor.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text.hpp"

namespace {

constexpr std::u16string_view ellipsis = u"…";

bool IsTrailingHalf(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

int TextFloor::MinSize() const {
  const auto text = GetComponent<eng::Text>();
  const eng::Ref<eng::Font> font = text->GetFont().IsNull() ? eng::Font::Default() : text->GetFont();
  const float height = text->GetRectTransform().Size().y;
  // A line grows in proportion to the size: the size-1 line gives the largest size the box holds.
  float size = height / font->LineHeight(1);
  const float pixelsPerUnit = tf()->LossyScale().x;
  if (pixelsPerUnit > 0) size = std::min(size, std::ceil(minPixels / pixelsPerUnit));
  int floor = size >= 1 ? static_cast<int>(size) : 1;
  while (floor > 1 && font->LineHeight(floor) > height) --floor;
  return floor;
}

void TextFloor::OnLateFrame() {
  const auto text = GetComponent<eng::Text>();
  if (!text.Present() || !text->BestFit()) return;
  const eng::Vector2 box = text->GetRectTransform().Size();
  const float scale = tf()->LossyScale().x;
  const bool sameText = text->GetText() == judgedText || text->GetText() == wholeText;
  if (sameText && text->FontSize() == judgedSize && box == judgedBox && scale == judgedScale) {
    if (text->GetText() != judgedText) text->SetText(judgedText);
    return;
  }
  if (!sameText) wholeText = text->GetText();
  if (text->FontSize() != judgedSize) ownSize = text->FontSize();
  judgedBox = box;
  judgedScale = scale;
  const int floor = MinSize();
  text->SetFontSize(std::max(ownSize, floor));
  judgedSize = text->FontSize();
  text->SetText(wholeText);
  judgedText = wholeText;
  if (text->ShownFontSize() >= floor) return;
  const auto cutAt = [&](std::size_t n) {
    // A character of two UTF-16 halves is kept or cut whole.
    if (n > 0 && n < wholeText.size() && IsTrailingHalf(wholeText[n])) --n;
    text->SetText(wholeText.substr(0, n) + eng::String(ellipsis));
    return text->ShownFontSize() >= floor;
  };
  // The longest start of the text that, with the ellipsis, the best fit shows at the floor or larger.
  std::size_t fits = 0;
  std::size_t tooLong = wholeText.size();
  while (tooLong - fits > 1) {
    const std::size_t mid = fits + (tooLong - fits) / 2;
    if (cutAt(mid)) fits = mid;
    else tooLong = mid;
  }
  cutAt(fits);
  judgedText = text->GetText();
}
