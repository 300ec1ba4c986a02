#pragma once
// The project's physics layers: Lyr holds their numbers, Lm their masks (1 << number).

namespace Velmor {

namespace Lyr {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Dog = 3;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Silde = 6;
inline constexpr int Door = 7;
inline constexpr int Floor = 8;
inline constexpr int Wall = 9;
}  // namespace Lyr

namespace Lm {
inline constexpr int Default = 1 << Lyr::Default;
inline constexpr int TransparentFX = 1 << Lyr::TransparentFX;
inline constexpr int IgnoreRaycast = 1 << Lyr::IgnoreRaycast;
inline constexpr int Dog = 1 << Lyr::Dog;
inline constexpr int Water = 1 << Lyr::Water;
inline constexpr int UI = 1 << Lyr::UI;
inline constexpr int Silde = 1 << Lyr::Silde;
inline constexpr int Door = 1 << Lyr::Door;
inline constexpr int Floor = 1 << Lyr::Floor;
inline constexpr int Wall = 1 << Lyr::Wall;
}  // namespace Lm

}  // namespace Velmor
