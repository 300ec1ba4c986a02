#pragma once
// Range and rounding modes chosen at run time (global, as the rest of the tree names them).

// Range mode: clamp, wrap, bounce.
enum class RepTp { C = 0, Rep = 1, PingPong = 2 };

// Rounding mode: nearest (half to even), floor, ceiling, toward zero, away from zero, by a flag.
enum class RoundTp { Round = 0, Floor = 1, Ceil = 2, O = 3, N = 4, Dir = 5 };
