#pragma once
// M, the toolkit's scalar math: every family in one include. M is a namespace of free functions
// and constants split over one header per family; it keeps no state.
#include "toolkit/values/expression.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_constants.hpp"
#include "toolkit/values/scalar_easing.hpp"
#include "toolkit/values/scalar_modes.hpp"
#include "toolkit/values/scalar_platform.hpp"
#include "toolkit/values/scalar_powers.hpp"
#include "toolkit/values/scalar_ranges.hpp"
#include "toolkit/values/scalar_rounding.hpp"
#include "toolkit/values/scalar_series.hpp"
#include "toolkit/values/scalar_trig.hpp"
