#pragma once
// The project's physics layers: Lyr holds their numbers, Lm their masks (1 << number), and LyrNames the
// constants' names in declaration order (the project's layer names without blanks).
#include <array>
#include <string_view>

// One entry per layer: X(constant name, number).
#define VELMOR_LAYERS(X)                                                                                      \
  X(Default, 0) X(TransparentFX, 1) X(IgnoreRaycast, 2) X(Dog, 3) X(Water, 4) X(UI, 5) X(Silde, 6) X(Door, 7) \
  X(Floor, 8) X(Wall, 9)

namespace Velmor {

namespace Lyr {
#define VELMOR_LYR(name, number) inline constexpr int name = number;
VELMOR_LAYERS(VELMOR_LYR)
#undef VELMOR_LYR
}  // namespace Lyr

namespace Lm {
#define VELMOR_LM(name, number) inline constexpr int name = 1 << number;
VELMOR_LAYERS(VELMOR_LM)
#undef VELMOR_LM
}  // namespace Lm

#define VELMOR_LYR_NAME(name, number) u## #name,
inline constexpr auto LyrNames = std::to_array<std::u16string_view>({VELMOR_LAYERS(VELMOR_LYR_NAME)});
#undef VELMOR_LYR_NAME

}  // namespace Velmor

#undef VELMOR_LAYERS
