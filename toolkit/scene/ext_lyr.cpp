/*
 * Names are looked up in the engine's layer table, while a mask's lowest layer comes from counting
 * trailing zero bits.
 */
#include "toolkit/scene/ext_lyr.hpp"

#include <bit>

#include "engine/core/layers.hpp"

namespace Velmor::ExtLyr {

eng::String LyrName(int a) { return eng::Layers::Name(a); }

int NameLyr(std::u16string_view a) { return eng::Layers::FromName(a); }

int LmLyr(int a) noexcept {
  // countr_zero accepts unsigned types only; mask 12 (binary 1100) gives 2.
  const auto bits = static_cast<unsigned>(a);
  return bits == 0 ? -1 : std::countr_zero(bits);
}

}  // namespace Velmor::ExtLyr
