#pragma once
// FillTp: the kind of an end cap of the ring sweep.
#include "engine/core/enum_table.hpp"

namespace Velmor {

// None: open; One: fan to a centre point; Fill: flat, triangulated as an outline; Connect: no cap, and
// with both ends Connect the sweep closes along its length.
ENG_ENUM(FillTp, None = 0, One = 1, Fill = 2, Connect = 3);

}  // namespace Velmor
