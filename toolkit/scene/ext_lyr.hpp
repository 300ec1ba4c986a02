#pragma once
// ExtLyr: layer numbers, masks and the project's layer names, as the engine's layer table holds them. Only the
// low five bits of a layer number count in a mask, so layer 31 (and any unknown name, layer -1) gives the mask
// with only bit 31 set.
#include <string_view>

#include "engine/core/text.hpp"

namespace Velmor::ExtLyr {

constexpr int LyrLm(int a) noexcept { return static_cast<int>(1u << (static_cast<unsigned>(a) & 31u)); }
// Empty for a layer without a name (and outside 0 .. 31).
eng::String LyrName(int a);
// -1 when no layer has that name.
int NameLyr(std::u16string_view a);
inline int NameLm(std::u16string_view a) { return LyrLm(NameLyr(a)); }
// The lowest layer whose bit is set in the mask; -1 for the empty mask.
int LmLyr(int a) noexcept;
inline eng::String LmName(int a) { return LyrName(LmLyr(a)); }

}  // namespace Velmor::ExtLyr
