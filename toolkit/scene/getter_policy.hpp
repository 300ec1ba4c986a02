#pragma once
// GcTp: the policy of a component getter. Values other than Get and Add act as GetAdd.
#include "engine/core/enum_table.hpp"

namespace Velmor {

ENG_ENUM(GcTp, Get = 0, Add = 1, GetAdd = 2);

}  // namespace Velmor
