#pragma once
// The project's physics layers: Lyr holds their numbers, Lm their masks (1 << number), and LyrNames their names
// in the project's layer table, by number.
#include <array>
#include <string_view>

// One entry per layer, numbers counting from 0: X(constant name, number, layer name).
#define VELMOR_LAYERS(X)                                                                                  \
  X(Default, 0, u"Default") X(TransparentFX, 1, u"TransparentFX") X(IgnoreRaycast, 2, u"Ignore Raycast") \
  X(Dog, 3, u"Dog") X(Water, 4, u"Water") X(UI, 5, u"UI") X(Silde, 6, u"Silde") X(Door, 7, u"Door")     \
  X(Floor, 8, u"Floor") X(Wall, 9, u"Wall")

namespace Velmor {

namespace Lyr {
#define VELMOR_LYR(name, number, layer) inline constexpr int name = number;
VELMOR_LAYERS(VELMOR_LYR)
#undef VELMOR_LYR
}  // namespace Lyr

namespace Lm {
#define VELMOR_LM(name, number, layer) inline constexpr int name = 1 << number;
VELMOR_LAYERS(VELMOR_LM)
#undef VELMOR_LM
}  // namespace Lm

#define VELMOR_LYR_NAME(name, number, layer) layer,
inline constexpr auto LyrNames = std::to_array<std::u16string_view>({VELMOR_LAYERS(VELMOR_LYR_NAME)});
#undef VELMOR_LYR_NAME
static_assert(LyrNames.size() == Lyr::Wall + 1, "the layers' numbers count from 0");

}  // namespace Velmor

#undef VELMOR_LAYERS
