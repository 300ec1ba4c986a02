#pragma once
// ExtTypeCast: transforms to transform records, and the transform text
// "name((px, py, pz), (rx, ry, rz), (sx, sy, sz))" with one decimal and a point whatever the culture.
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "toolkit/data/transform_record.hpp"

namespace Velmor::ExtTypeCast {

// Local position, Euler angles and scale for Space::Self; world ones (lossy scale) otherwise.
::Velmor::Tf Tf(const eng::Transform& a, eng::Space spc, bool isName);
eng::String S(const eng::Transform& a, eng::Space spc, bool isName);
eng::String S(const ::Velmor::Tf& a, bool isName);

}  // namespace Velmor::ExtTypeCast
