#pragma once
// Trigger and contact pairs between colliders from step to step, and the callbacks on their behaviours:
// enter once per pair, stay at every later step, exit when the pair ends or one collider leaves the
// simulation. Each side's object hears of it, and so does the object of its rigid body when that is another.
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/contact_point.hpp"

class btDispatcher;

namespace eng {

class Collider;

class ContactTracker {
 public:
  // Reads the pairs from Bullet's contact manifolds after a step and delivers the callbacks.
  void Update(btDispatcher& dispatcher);
  // Ends every pair of the collider now, delivering the exits of those that had entered.
  void Drop(const Collider& collider);
  void Clear() noexcept { active_.clear(); }

 private:
  struct Key {
    std::int64_t a;
    std::int64_t b;
    auto operator<=>(const Key&) const = default;
  };
  struct Pair {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    bool entered = false;
    std::vector<ContactPoint> points;  // seen from a
  };
  enum class Phase { Enter, Stay, Exit };

  void Deliver(Phase phase, const Pair& pair);
  static Vector3 ImpactVelocity(const Collider& collider);

  std::map<Key, Pair> active_;
};

}  // namespace eng
