#pragma once
// ExtTypeCast: conversions between flags, integers and floats, seconds and frames, and the
// countdown time text.
#include "engine/core/text.hpp"

namespace Velmor::ExtTypeCast {

constexpr int I(bool a) noexcept { return a ? 1 : 0; }
constexpr int I2(bool a) noexcept { return a ? 0 : 1; }
constexpr float F(bool a) noexcept { return a ? 1.0f : 0.0f; }
constexpr int Sign(bool a) noexcept { return a ? 1 : -1; }
eng::String S(bool a);

constexpr bool B(int a) noexcept { return a == 1; }
constexpr float F(int a) noexcept { return static_cast<float>(a); }
constexpr int Sign(int a) noexcept { return a < 0 ? -1 : 1; }
eng::String S(int a);

// Within 0.001 of 1.
bool B(float a) noexcept;
// Toward zero, saturating; NaN gives 0.
int I(float a) noexcept;
// -1 below 0, else 1; NaN gives -1.
constexpr int Sign(float a) noexcept { return a >= 0.0f ? 1 : -1; }
eng::String S(float a);

// Frames of a seconds at 60 per second, toward zero; seconds of a frames.
int Frm(float a) noexcept;
constexpr float Sec(int a) noexcept { return static_cast<float>(a) / 60.0f; }
// "mm:ss" of the whole seconds of a (the duration text "[-][d.]hh:mm:ss" without its first 3 units).
eng::String TimeS(float a);

}  // namespace Velmor::ExtTypeCast
