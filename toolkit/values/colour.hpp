#pragma once
// C, the toolkit's colour class: the named colours and the factories in one include.
#include "toolkit/values/colour_factories.hpp"
#include "toolkit/values/colour_table.hpp"
