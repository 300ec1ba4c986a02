#pragma once
// A: the game-state and pointer queries of Mb, the frame time, and the scene's gravity.
#include "engine/math/vector3.hpp"
#include "engine/physics/physics.hpp"
#include "toolkit/scene/mb.hpp"

namespace Velmor::A {

inline bool IsStarting() { return Mb::IsStarting(); }
inline bool IsPlaying() { return Mb::IsPlaying(); }
inline bool IsPause() { return Mb::IsPause(); }
inline bool IsLevelCompleted() { return Mb::IsLevelCompleted(); }
inline bool IsGameOver() { return Mb::IsGameOver(); }
inline bool IsSettings() { return Mb::IsSettings(); }
inline bool IsShifting() { return Mb::IsShifting(); }
inline bool IsMb() { return Mb::IsMb(); }
inline bool IsMbD() { return Mb::IsMbD(); }
inline bool IsMbU() { return Mb::IsMbU(); }
inline eng::Vector3 Mp() { return Mb::Mp(); }
inline float Dt() { return Mb::Dt(); }

// The global gravity; setting it changes gravity for the whole scene.
inline eng::Vector3 G() { return eng::Physics::Gravity(); }
inline void G(eng::Vector3 g) { eng::Physics::SetGravity(g); }

}  // namespace Velmor::A
