/*
 * Builds the orientation constants with nested macros: a plane expands to four rows, a row to four
 * constants. Each constant's name and value come from the same three numbers, so the two cannot
 * disagree. The helper macros are undefined at the end and do not reach files that include this
 * one.
 */
#pragma once
// Ang's 64 Euler-angle constants of the quarter-turn orientations: O and the 63 vectors named after
// their non-zero components (z90 = (0, 0, 90), y90z180 = (0, 90, 180), x270y270z270), z fastest.
#include "engine/math/vector3.hpp"
#include "toolkit/values/vector3_helpers.hpp"

#define VELMOR_EULER_AXIS_x0
// The x0, y0 and z0 entries expand to nothing, which is how a zero component drops out of a name.
#define VELMOR_EULER_AXIS_x90 x90
#define VELMOR_EULER_AXIS_x180 x180
#define VELMOR_EULER_AXIS_x270 x270
#define VELMOR_EULER_AXIS_y0
#define VELMOR_EULER_AXIS_y90 y90
#define VELMOR_EULER_AXIS_y180 y180
#define VELMOR_EULER_AXIS_y270 y270
#define VELMOR_EULER_AXIS_z0
#define VELMOR_EULER_AXIS_z90 z90
#define VELMOR_EULER_AXIS_z180 z180
#define VELMOR_EULER_AXIS_z270 z270
// The extra level is needed because operands of ## are not expanded first: (0, 90, 180) becomes
// nothing, y90 and z180 here, then y90z180 is pasted below.
#define VELMOR_EULER_CAT(a, b, c) VELMOR_EULER_CAT_(a, b, c)
#define VELMOR_EULER_CAT_(a, b, c) a##b##c
#define VELMOR_EULER_NAME(x, y, z) \
  VELMOR_EULER_CAT(VELMOR_EULER_AXIS_x##x, VELMOR_EULER_AXIS_y##y, VELMOR_EULER_AXIS_z##z)
#define VELMOR_EULER_CONSTANT(x, y, z) inline constexpr eng::Vector3 VELMOR_EULER_NAME(x, y, z){x, y, z};
#define VELMOR_EULER_ROW(x, y)                                                                         \
  VELMOR_EULER_CONSTANT(x, y, 0) VELMOR_EULER_CONSTANT(x, y, 90) VELMOR_EULER_CONSTANT(x, y, 180) \
  VELMOR_EULER_CONSTANT(x, y, 270)
#define VELMOR_EULER_PLANE(x) \
  VELMOR_EULER_ROW(x, 0) VELMOR_EULER_ROW(x, 90) VELMOR_EULER_ROW(x, 180) VELMOR_EULER_ROW(x, 270)

namespace Velmor::Ang {

// Written by hand, since three zero components would leave an empty name.
inline constexpr eng::Vector3 O = V3::O;
// The plane x = 0 without O, then the planes x = 90, 180, 270.
VELMOR_EULER_CONSTANT(0, 0, 90)
VELMOR_EULER_CONSTANT(0, 0, 180)
VELMOR_EULER_CONSTANT(0, 0, 270)
VELMOR_EULER_ROW(0, 90)
VELMOR_EULER_ROW(0, 180)
VELMOR_EULER_ROW(0, 270)
VELMOR_EULER_PLANE(90)
VELMOR_EULER_PLANE(180)
VELMOR_EULER_PLANE(270)

}  // namespace Velmor::Ang

#undef VELMOR_EULER_PLANE
#undef VELMOR_EULER_ROW
#undef VELMOR_EULER_CONSTANT
#undef VELMOR_EULER_NAME
#undef VELMOR_EULER_CAT_
#undef VELMOR_EULER_CAT
