/*
 * Defines these members where Bullet's types are complete, as the unique_ptr members need that to
 * delete their objects.
 */
#include "engine/physics/collider_shape.hpp"

#include <btBulletDynamicsCommon.h>

namespace eng {

ColliderShape::ColliderShape() = default;
ColliderShape::ColliderShape(ColliderShape&&) noexcept = default;
ColliderShape& ColliderShape::operator=(ColliderShape&&) noexcept = default;
ColliderShape::~ColliderShape() = default;

}  // namespace eng
