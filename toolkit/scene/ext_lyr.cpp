#include "toolkit/scene/ext_lyr.hpp"

#include <array>
#include <bit>

namespace Velmor::ExtLyr {

namespace {

// The project's layer table; unnamed layers are empty.
const std::array<std::u16string_view, 32>& LayerNames() {
  static const std::array<std::u16string_view, 32> names{u"Default", u"TransparentFX", u"Ignore Raycast", u"Dog",
                                                         u"Water",   u"UI",            u"Silde",          u"Door",
                                                         u"Floor",   u"Wall"};
  return names;
}

}  // namespace

eng::String LyrName(int a) {
  if (a < 0 || a >= 32) return {};
  return eng::String(LayerNames()[static_cast<std::size_t>(a)]);
}

int NameLyr(std::u16string_view a) {
  if (a.empty()) return -1;
  const auto& names = LayerNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == a) return static_cast<int>(i);
  return -1;
}

int LmLyr(int a) noexcept {
  const auto bits = static_cast<unsigned>(a);
  return bits == 0 ? -1 : std::countr_zero(bits);
}

}  // namespace Velmor::ExtLyr
