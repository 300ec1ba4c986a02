#pragma once
// Conversions between the engine's math types and Bullet's (the same component layout and conventions).
#include <btBulletDynamicsCommon.h>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace eng {

inline btVector3 ToBullet(Vector3 v) noexcept { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) noexcept { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) noexcept { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) noexcept { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBullet(Quaternion rotation, Vector3 position) noexcept {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace eng
