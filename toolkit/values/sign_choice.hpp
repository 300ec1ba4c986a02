#pragma once
// The three sign choices, where a caller picks one at run time (global, as the tree names it).
enum class Nzp { N = 0, Z = 1, P = 2 };
