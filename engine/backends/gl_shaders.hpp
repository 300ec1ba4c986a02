#pragma once
// The backend's two programs and their uniform locations. Compile and link errors raise InvalidOperation.
#include <cstddef>

namespace eng {

inline constexpr std::size_t kMaxDirectional = 4;
inline constexpr std::size_t kMaxPoint = 8;

struct LitProgram {
  unsigned program = 0;
  int model = -1, viewProjection = -1, normalMatrix = -1, color = -1, texture = -1, ambient = -1;
  int dirCount = -1, dirDirection = -1, dirColor = -1;
  int pointCount = -1, pointPosition = -1, pointColor = -1, pointRange = -1;
  int alphaTest = -1, cutoff = -1, premultiply = -1;
};

struct UnlitProgram {
  unsigned program = 0;
  int viewProjection = -1, tint = -1, texture = -1;
};

LitProgram CompileLitProgram();
UnlitProgram CompileUnlitProgram();

}  // namespace eng
