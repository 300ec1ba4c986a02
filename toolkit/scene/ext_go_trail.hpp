#pragma once
// ExtGo, trail renderer settings: each name reads the value, or with the value as second argument sets it. The
// trail renderer is fetched under Get and used without a test.
#include <utility>

#include "engine/render/gradient.hpp"
#include "toolkit/scene/ext_go_getters.hpp"
#include "toolkit/scene/ext_go_receiver.hpp"

namespace Velmor::ExtGo {

#define VELMOR_EXTGO_TRAIL_VALUE(Name, Type, field)                                \
  inline Type Name(const Receiver& a) { return Trl(a)->field; }                    \
  inline void Name(const Receiver& a, Type v) { Trl(a)->field = std::move(v); }

// Lifetime of a point in seconds; minimum distance between points; destroy the object once idle and empty;
// emitting new points; colour along the trail; extra vertices per corner.
VELMOR_EXTGO_TRAIL_VALUE(TrlTm, float, time)
VELMOR_EXTGO_TRAIL_VALUE(TrlMinVerDis, float, minVertexDistance)
VELMOR_EXTGO_TRAIL_VALUE(TrlAutoDes, bool, autodestruct)
VELMOR_EXTGO_TRAIL_VALUE(TrlEm, bool, emitting)
VELMOR_EXTGO_TRAIL_VALUE(TrlCg, eng::Gradient, colorGradient)
VELMOR_EXTGO_TRAIL_VALUE(TrlNumCorVer, int, numCornerVertices)

#undef VELMOR_EXTGO_TRAIL_VALUE

}  // namespace Velmor::ExtGo
