#include "game/hud/text_floor.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"

namespace {

constexpr std::u16string_view ellipsis = u"…";

bool IsTrailingHalf(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

int TextFloor::MinSize() const {
  const auto text = GetComponent<eng::Text>();
  const float pixelsPerUnit = tf()->LossyScale().x;
  const int size = pixelsPerUnit > 0 ? static_cast<int>(std::ceil(minPixels / pixelsPerUnit)) : text->FontSize();
  return std::clamp(size, 1, std::max(text->FontSize(), 1));
}

void TextFloor::OnLateFrame() {
  const auto text = GetComponent<eng::Text>();
  if (!text.Present() || !text->BestFit()) return;
  const eng::Vector2 box = text->GetRectTransform().Size();
  const float scale = tf()->LossyScale().x;
  if (text->GetText() == judgedText && box == judgedBox && scale == judgedScale) return;
  judgedBox = box;
  judgedScale = scale;
  const int floor = MinSize();
  const eng::String whole = text->GetText();
  judgedText = whole;
  if (text->ShownFontSize() >= floor) return;
  const auto cutAt = [&](std::size_t n) {
    // A character of two UTF-16 halves is kept or cut whole.
    if (n > 0 && n < whole.size() && IsTrailingHalf(whole[n])) --n;
    text->SetText(whole.substr(0, n) + eng::String(ellipsis));
    return text->ShownFontSize() >= floor;
  };
  // The longest start of the text that, with the ellipsis, the best fit shows at the floor or larger.
  std::size_t fits = 0;
  std::size_t tooLong = whole.size();
  while (tooLong - fits > 1) {
    const std::size_t mid = fits + (tooLong - fits) / 2;
    if (cutAt(mid)) fits = mid;
    else tooLong = mid;
  }
  cutAt(fits);
  judgedText = text->GetText();
}
