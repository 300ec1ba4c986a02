#pragma once
// Wf: shared waits for timed sequences and makers of new ones. Timed waits count scaled time.
#include "engine/core/wait.hpp"

namespace Velmor::Wf {

// s seconds of scaled time.
constexpr eng::Wait S(float s) noexcept { return eng::Wait::Seconds(s); }
// f frames at fps frames per second, in scaled time.
constexpr eng::Wait F(float f, float fps = 60.0f) noexcept { return eng::Wait::Seconds(f / fps); }
// s seconds of real time.
constexpr eng::Wait Sr(float s) noexcept { return eng::Wait::RealSeconds(s); }

inline constexpr eng::Wait eof = eng::Wait::EndOfFrame();
inline constexpr eng::Wait fu = eng::Wait::FixedStep();
inline constexpr eng::Wait s001 = S(0.01f);
inline constexpr eng::Wait s005 = S(0.05f);
inline constexpr eng::Wait s01 = S(0.1f);
inline constexpr eng::Wait s02 = S(0.2f);
inline constexpr eng::Wait s025 = S(0.25f);
inline constexpr eng::Wait s03 = S(0.3f);
inline constexpr eng::Wait s04 = S(0.4f);
inline constexpr eng::Wait s05 = S(0.5f);
inline constexpr eng::Wait s1 = S(1.0f);
inline constexpr eng::Wait f1 = F(1, 60);

}  // namespace Velmor::Wf
