#pragma once
// Trigger and contact pairs between colliders from step to step, and the callbacks on their behaviours:
// enter once per pair, stay at every later step, exit when the pair ends or one collider leaves the
// simulation. Each side's object hears of it, and so does the object of its rigid body when that is another.
// Pairs are delivered in the order of their colliders' instance ids, each callback only to the behaviours that
// handle it (Behaviour::Handles). Only pairs that some side hears of are kept: a behaviour that starts to listen
// during a contact hears of it as a new one.
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

class btDispatcher;

namespace eng {

class Behaviour;
class Collider;
enum class ContactCallback : std::uint8_t;

class ContactTracker {
 public:
  // Reads the pairs from Bullet's contact manifolds after a step and delivers the callbacks.
  void Update(btDispatcher& dispatcher);
  // Ends every pair of the collider now; with exits, delivers the exits of those that had entered.
  void Drop(const Collider& collider, bool exits);

 private:
  struct Key {
    std::int64_t a;
    std::int64_t b;
    auto operator<=>(const Key&) const = default;
  };
  // A contact point seen from a.
  struct Point {
    Vector3 point;
    Vector3 normal;
    float separation;
  };
  // Consecutive points of one manifold that belong to one pair.
  struct Run {
    Key key;
    Collider* a;
    Collider* b;
    bool trigger;
    std::uint32_t order;
    std::uint32_t first;
    std::uint32_t count;
  };
  struct Pair {
    Key key;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    bool entered = false;
    std::uint32_t first = 0;  // points_[first, first + count)
    std::uint32_t count = 0;
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Key key;
    Phase phase;
    std::uint32_t index;  // into active_ (enter, stay) or ended_ (exit)
  };

  void Gather(btDispatcher& dispatcher);
  void Merge();
  void Dispatch();
  Pair* Find(const Key& key);
  void Deliver(Phase phase, const Ref<Collider>& a, const Ref<Collider>& b, bool trigger,
               std::span<const Point> points);
  bool Listens(Collider& collider, ContactCallback callback);
  unsigned Listening(Collider& collider);
  template <class Visit>
  static void VisitReceivers(const Collider& self, Visit visit);
  // Delivers to receivers_[first, end).
  void Notify(const Ref<Collider>& self, const Ref<Collider>& other, Phase phase, bool trigger, bool flip,
              std::span<const Point> points, std::size_t first);

  std::vector<Pair> active_;  // sorted by key
  std::vector<Point> points_;  // of the active pairs
  std::uint64_t mutations_ = 0;  // bumped whenever active_ changes outside Update
  // The receivers of the callbacks being delivered, as a stack: a callback may deliver exits of other pairs.
  std::vector<Ref<Behaviour>> receivers_;
  // Per-update scratch, kept for its storage.
  std::vector<Run> runs_;
  std::vector<Point> stepPoints_;
  std::vector<Point> nextPoints_;
  std::vector<Pair> next_;
  std::vector<Pair> ended_;
  std::vector<Event> events_;
};

}  // namespace eng
