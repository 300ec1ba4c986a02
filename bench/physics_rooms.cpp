// 500 capsules (radius 0.35) dropped into a 3 x 3 grid of walled 4 x 4 rooms with one floor-level trigger
// each, stepping at 1/60 s: per step while they settle, and once they have settled. The game-like case drops
// 500 dogs as the game has them into a 5 x 4 grid of rooms, 25 per room (about the most a room holds before it
// breaks): rotation x and z frozen, frictionless, and kept on the floor plane once inside their room's trigger.
// The awake counter is the number of bodies not sleeping at the end. Each case has a twin on Bullet alone (same
// shapes, masses, friction, sleep thresholds, solver passes and step); the program ends with the ratio of ours to it.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "bench/support/work_check.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physic_material.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace {

using Bodies = std::vector<eng::Ref<eng::RigidBody>>;
using C = eng::RigidBodyConstraints;

// Used as the engine's fixed step, as the frame length given to Engine::Step and as the twin's
// step, so that both sides advance by the same time per pass.
constexpr float kStep = 1.0f / 60.0f;
constexpr int kCapsules = 500;
// 600 steps at 1/60 s are 10 s of simulated time. The settling cases rebuild the scene after this
// many steps; the settled cases run them before the clock starts.
constexpr int kSettleSteps = 600;

// The rooms' boxes, as built, for the twin.
struct BoxSpec {
  eng::Vector3 position;
  // Full edge lengths; Bullet's box shape wants half of them, so the twin halves them.
  eng::Vector3 size;
  bool trigger;
};
// Filled by Box and emptied by Rooms. Built and the twin's constructor read it afterwards, so it
// must still describe the scene in question: a twin has to be made before the next call of Rooms.
std::vector<BoxSpec> boxes;

void Box(eng::Vector3 position, eng::Vector3 size, bool trigger = false) {
  boxes.push_back({position, size, trigger});
  auto object = eng::SceneObject::Create();
  object->GetTransform()->SetPosition(position);
  auto box = object->AddComponent<eng::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
}

// Starts from an empty engine and makes six boxes per room: 54 for the 3 x 3 grid, 120 for the
// game's 4 x 5. Bodies from an earlier build belong to the scene that is reset here.
void Rooms(int rows, int cols) {
  eng::Engine::Reset();
  eng::Time::SetFixedDelta(kStep);
  boxes.clear();
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      // Rooms sit 4 units apart: row 1, column 2 is centred on (8, 0, 4).
      const eng::Vector3 c(4.0f * static_cast<float>(col), 0.0f, 4.0f * static_cast<float>(row));
      // Centred 0.1 below zero and 0.2 thick, so the floor's top is exactly at y = 0.
      Box(c + eng::Vector3(0, -0.1f, 0), {4, 0.2f, 4});
      // The trigger fills y = 0 to 0.02, a thin layer on the floor, so a body enters it only as it
      // lands.
      Box(c + eng::Vector3(0, 0.01f, 0), {4, 0.02f, 4}, true);
      // Walls are centred on the room's border and 0.5 thick, so their inner faces are 1.75 from
      // the centre and 3.5 units stay free between them. The length of 4.5 closes the corners.
      // Neighbouring rooms each put a wall on their common border.
      Box(c + eng::Vector3(0, 2, 2), {4.5f, 4, 0.5f});
      Box(c + eng::Vector3(0, 2, -2), {4.5f, 4, 0.5f});
      Box(c + eng::Vector3(2, 2, 0), {0.5f, 4, 4.5f});
      Box(c + eng::Vector3(-2, 2, 0), {0.5f, 4, 4.5f});
    }
}

eng::Ref<eng::CapsuleCollider> Capsule(const eng::Ref<eng::SceneObject>& object) {
  auto capsule = object->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(0.35f);
  capsule->SetHeight(1.0f);
  return capsule;
}

Bodies BuildRooms() {
  Rooms(3, 3);
  // Five layers of 4 x 4 capsules per room, plus the rest above the first rooms.
  Bodies bodies;
  // Deals the capsules out room by room. For i = 200 the room is 2, the slot 22 % 16 = 6 and the
  // level 200 / 144 = 1, which gives the position (8.45, 2.2, -0.45). The last one, i = 499, is on
  // level 3.
  for (int i = 0; i < kCapsules; ++i) {
    const int room = i % 9;
    const int slot = (i / 9) % 16;
    const int level = i / (9 * 16);
    auto object = eng::SceneObject::Create();
    object->GetTransform()->SetPosition({4.0f * static_cast<float>(room % 3) - 1.35f + 0.9f * static_cast<float>(slot % 4),
                                         1.0f + 1.2f * static_cast<float>(level),
                                         4.0f * static_cast<float>(room / 3) - 1.35f + 0.9f * static_cast<float>(slot / 4)});
    Capsule(object);
    bodies.push_back(object->AddComponent<eng::RigidBody>());
  }
  return bodies;
}

// What the game's dog does on entering its room: it stays on the floor plane from then on.
class Dog : public eng::Behaviour {
 public:
  void OnTriggerEnter(const eng::Ref<eng::Collider>&) override {
    // Only the first trigger counts. A later one, such as a neighbouring room's, must not move the
    // dog again.
    if (inRoom_) return;
    inRoom_ = true;
    // Names the two rotation freezes again beside the new one, so that the value passed is the
    // full set the dog should have.
    const int frozen = C::kFreezePositionY | C::kFreezeRotationX | C::kFreezeRotationZ;
    GetComponent<eng::RigidBody>()->SetConstraints(frozen);
    const eng::Vector3 p = GetTransform()->Position();
    // The dog's collider is centred 0.5 above its origin and is 1 high, so an origin at y = 0
    // stands the capsule exactly on the floor.
    GetTransform()->SetPosition({p.x, 0.0f, p.z});
  }

 private:
  bool inRoom_ = false;
};

// 25 dogs per room: a 4 x 4 layer and a 3 x 3 layer over its gaps.
Bodies BuildGameRooms() {
  constexpr int kRows = 4;
  constexpr int kCols = 5;
  constexpr int kPerRoom = kCapsules / (kRows * kCols);
  Rooms(kRows, kCols);
  auto slippery = eng::MakeRef<eng::PhysicMaterial>();
  slippery->friction = 0.0f;
  Bodies bodies;
  // Fills one room after another. For i = 42 the room is 1 and the slot 17, in the upper layer
  // with x = 1 and z = 0, so the dog starts at (4, 1.7, -0.9).
  for (int i = 0; i < kCapsules; ++i) {
    const int room = i / kPerRoom;
    const int slot = i % kPerRoom;
    const bool low = slot < 16;
    const int x = low ? slot % 4 : (slot - 16) % 3;
    const int z = low ? slot / 4 : (slot - 16) / 3;
    // The lower layer stands at -1.35, -0.45, 0.45 and 1.35; starting the upper one at -0.9 puts
    // its three columns midway between those.
    const float start = low ? -1.35f : -0.9f;
    auto object = eng::SceneObject::Create();
    const float roomX = 4.0f * static_cast<float>(room % kCols);
    const float roomZ = 4.0f * static_cast<float>(room / kCols);
    // With the collider raised by 0.5 the lower capsules span y = 0.5 to 1.5 and the upper ones
    // 1.7 to 2.7, so the layers start 0.2 apart.
    object->GetTransform()->SetPosition({roomX + start + 0.9f * static_cast<float>(x), low ? 0.5f : 1.7f,
                                         roomZ + start + 0.9f * static_cast<float>(z)});
    auto capsule = Capsule(object);
    capsule->SetCentre({0, 0.5f, 0});
    capsule->SetMaterial(slippery);
    auto body = object->AddComponent<eng::RigidBody>();
    body->SetConstraints(C::kFreezeRotationX | C::kFreezeRotationZ);
    object->AddComponent<Dog>();
    bodies.push_back(body);
  }
  return bodies;
}

// Whether the physics world holds the capsules and the rooms' boxes as built.
bool Built(benchmark::State& state, const Bodies& bodies) {
  // Asks Bullet's own world, not the engine's objects, so the check also shows that the bodies and
  // boxes really arrived there.
  const btDiscreteDynamicsWorld& world = eng::PhysicsWorld::Get().Bullet();
  return benchwork::Counts(state, "capsules", static_cast<double>(bodies.size()), kCapsules) &&
         benchwork::Counts(state, "moving bodies in the world", world.getNonStaticRigidBodies().size(), kCapsules) &&
         benchwork::Counts(state, "bodies and boxes in the world", world.getNumCollisionObjects(),
                           static_cast<double>(kCapsules + boxes.size()));
}

double Awake(const Bodies& bodies) {
  double awake = 0;
  for (const auto& body : bodies) awake += body->IsSleeping() ? 0 : 1;
  return awake;
}

// The scene builder is a template argument, so each scene gets a benchmark function of its own.
template <Bodies (*Build)()>
void BM_Settling(benchmark::State& state) {
  auto bodies = Build();
  if (!Built(state, bodies)) {
    eng::Engine::Reset();
    return;
  }
  int steps = 0;
  for (auto _ : state) {
    if (steps == kSettleSteps) {
      state.PauseTiming();
      // A settled pile is cheaper to step, so the scene is replaced before it would dilute the
      // measurement. The rebuild resets the engine and is kept off the clock.
      bodies = Build();
      steps = 0;
      state.ResumeTiming();
    }
    eng::Engine::Step(kStep);
    ++steps;
  }
  // Describes the last scene built, at whatever step the loop ended.
  state.counters["awake"] = Awake(bodies);
  eng::Engine::Reset();
}

template <Bodies (*Build)()>
void BM_Settled(benchmark::State& state) {
  const auto bodies = Build();
  if (!Built(state, bodies)) {
    eng::Engine::Reset();
    return;
  }
  for (int i = 0; i < kSettleSteps; ++i) eng::Engine::Step(kStep);
  for (auto _ : state) eng::Engine::Step(kStep);
  state.counters["awake"] = Awake(bodies);
  eng::Engine::Reset();
}

// The same scene on Bullet alone, built from our finished one: each box, and each body with its collider's shape,
// pose, friction and constraints. In the game-like case a body that overlaps a trigger stays on the floor plane,
// as the dog does.
class BulletRooms {
 public:
  // Needs the engine's scene still alive and not yet stepped: it reads start positions from the
  // bodies and takes every rotation as identity.
  explicit BulletRooms(const Bodies& ours, bool game) : game_(game) {
    // Bullet multiplies the two frictions by default; this takes their mean, so a frictionless dog
    // on a wall of friction f gets f / 2 and not 0. The pointer is global to Bullet, not per
    // world, and stays set after this object is gone until something replaces it.
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
      return (a->getFriction() + b->getFriction()) * 0.5f;
    };
    world_.setGravity({0, -9.81f, 0});
    // Keeps Bullet from updating the bounds of inactive objects in each step.
    world_.setForceUpdateAllAabbs(false);
    world_.getSolverInfo().m_numIterations = eng::PhysicsWorld::kSolverIterations;
    for (const BoxSpec& box : boxes) {
      // Bullet keeps raw pointers to shapes and objects. Holding each by unique_ptr keeps its
      // address fixed while the vectors grow.
      auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(Bt(box.size * 0.5f)));
      auto& object = statics_.emplace_back(std::make_unique<btCollisionObject>());
      object->setCollisionShape(shape.get());
      // Without contact response a trigger pushes nothing, yet Bullet still records contacts with
      // it, and Freeze depends on those.
      object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                (box.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
      // Bullet skips a pair when neither object is active, so a sleeping body resting on a
      // sleeping box costs no collision work.
      object->setActivationState(ISLAND_SLEEPING);
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(box.position)));
      object->setFriction(eng::PhysicMaterial::kDefaultFriction);
      // Marks triggers for Freeze.
      object->setUserIndex(box.trigger ? 1 : 0);
      world_.addCollisionObject(object.get());
    }
    for (const auto& body : ours) {
      const auto capsule = body->GetComponent<eng::CapsuleCollider>();
      const float r = capsule->Radius();
      // Bullet's capsule height leaves out the round ends: 1.0 - 2 x 0.35 = 0.3. With nothing left
      // between the ends the shape is a sphere.
      const float straight = capsule->Height() - 2.0f * r;
      auto& shape = shapes_.emplace_back(straight > 0.0f ? std::unique_ptr<btConvexShape>(std::make_unique<btCapsuleShape>(r, straight))
                                                         : std::make_unique<btSphereShape>(r));
      btVector3 inertia;
      shape->calculateLocalInertia(1.0f, inertia);
      auto& bullet = bodies_.emplace_back(std::make_unique<btRigidBody>(1.0f, nullptr, shape.get(), inertia));
      // Without a motion state the pose is set directly. A Bullet body sits at its shape's centre,
      // so the collider's offset is added: a lower dog at y = 0.5 becomes a body at y = 1.0.
      bullet->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), Bt(body->GetTransform()->Position() + capsule->Centre())));
      bullet->setSleepingThresholds(0.1f, 0.1f);
      const eng::PhysicMaterial* material = capsule->Material().Raw();
      bullet->setFriction(material ? material->friction : eng::PhysicMaterial::kDefaultFriction);
      // Allowing rotation about y alone equals freezing x and z.
      if (game) bullet->setAngularFactor({0, 1, 0});
      // The body's place in bodies_, by which Freeze finds its entry in frozen_.
      bullet->setUserIndex2(static_cast<int>(bodies_.size() - 1));
      world_.addRigidBody(bullet.get());
    }
    frozen_.assign(bodies_.size(), false);
  }
  // Takes everything out while the world still exists. The members holding bodies, boxes and
  // shapes are destroyed before the world, which would otherwise be left with pointers to freed
  // objects.
  ~BulletRooms() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
    for (auto& object : statics_) world_.removeCollisionObject(object.get());
  }

  void Step() {
    // With zero substeps Bullet takes one step of exactly the time given and keeps no remainder
    // for later.
    world_.stepSimulation(kStep, 0, kStep);
    // Runs after the step, when the manifolds hold that step's contacts.
    if (game_) Freeze();
  }
  double Awake() const {
    double awake = 0;
    // A body that is about to sleep still counts as awake here; only sleeping or disabled ones do
    // not.
    for (const auto& body : bodies_) awake += body->isActive() ? 1 : 0;
    return awake;
  }
  // Whether it holds the capsules and the rooms' boxes.
  bool Built(benchmark::State& state) const {
    return benchwork::Counts(state, "capsules", static_cast<double>(bodies_.size()), kCapsules) &&
           benchwork::Counts(state, "bodies and boxes in the world", world_.getNumCollisionObjects(),
                             static_cast<double>(kCapsules + boxes.size()));
  }

 private:
  static btVector3 Bt(eng::Vector3 v) { return {v.x, v.y, v.z}; }

  // The twin's version of Dog: goes through the contact pairs, picks those between a trigger and a
  // body, and fixes the body to the floor plane once.
  void Freeze() {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(i);
      const btCollisionObject* a = manifold->getBody0();
      const btCollisionObject* b = manifold->getBody1();
      if (a->getUserIndex() != 1 && b->getUserIndex() != 1) continue;
      // The object that is not the trigger. Static boxes are added with Bullet's static filter and
      // do not pair with each other, so this is one of the capsules and the upcast does not give
      // null.
      auto* body = btRigidBody::upcast(const_cast<btCollisionObject*>(a->getUserIndex() == 1 ? b : a));
      const std::size_t index = static_cast<std::size_t>(body->getUserIndex2());
      if (frozen_[index]) continue;
      // A manifold can exist, and hold points at a positive distance, before the shapes touch.
      // Only a point at zero or less counts as having entered the trigger.
      bool overlap = false;
      for (int j = 0; j < manifold->getNumContacts(); ++j) overlap |= manifold->getContactPoint(j).getDistance() <= 0.0f;
      if (!overlap) continue;
      frozen_[index] = true;
      body->setLinearFactor({1, 0, 1});
      btTransform pose = body->getWorldTransform();
      // The pose is that of the capsule's centre, so 0.5 here matches the dog's origin at y = 0.
      pose.getOrigin().setY(0.5f);
      body->setWorldTransform(pose);
      body->setInterpolationWorldTransform(pose);
      // The linear factor limits later forces and impulses but leaves existing velocity alone, so
      // the falling speed has to be removed here or the body would keep sinking.
      body->setLinearVelocity(body->getLinearVelocity() * btVector3(1, 0, 1));
      body->activate(true);
    }
  }

  // The order of the members matters: the world is given pointers to the four above it, and
  // destruction runs in reverse, so it goes before them.
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<bool> frozen_;
  bool game_;
};

// Builds the engine's scene, copies it, then resets the engine so that only the Bullet world
// remains. The list of boxes survives the reset, as the twin's Built still needs it. kGame must be
// true just for the scene with dogs.
template <Bodies (*Build)(), bool kGame>
std::unique_ptr<BulletRooms> BuildTwin() {
  const Bodies ours = Build();
  auto twin = std::make_unique<BulletRooms>(ours, kGame);
  eng::Engine::Reset();
  return twin;
}

template <Bodies (*Build)(), bool kGame>
void BM_TwinSettling(benchmark::State& state) {
  auto twin = BuildTwin<Build, kGame>();
  if (!twin->Built(state)) return;
  int steps = 0;
  for (auto _ : state) {
    if (steps == kSettleSteps) {
      state.PauseTiming();
      // Frees the old world first, so that two twins never exist side by side.
      twin.reset();
      twin = BuildTwin<Build, kGame>();
      steps = 0;
      state.ResumeTiming();
    }
    twin->Step();
    ++steps;
  }
  state.counters["awake"] = twin->Awake();
}

template <Bodies (*Build)(), bool kGame>
void BM_TwinSettled(benchmark::State& state) {
  auto twin = BuildTwin<Build, kGame>();
  if (!twin->Built(state)) return;
  for (int i = 0; i < kSettleSteps; ++i) twin->Step();
  for (auto _ : state) twin->Step();
  state.counters["awake"] = twin->Awake();
}

// The console table, then ours over Bullet alone for each case with a twin.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps the time of each row as it is printed. The aggregate name is empty for plain runs; if a
  // benchmark is repeated, its plain runs share one key and the last one stays.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times_[{run.run_name.str(), run.aggregate_name}] = run.GetAdjustedRealTime();
  }
  // Pairs each name with the same name plus "Bullet" and the same aggregate: 6 ms for
  // BM_RoomsSettled and 4 ms for BM_RoomsSettledBullet print 1.5. Twin rows find no partner and
  // print nothing.
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [key, time] : times_)
      if (key.second != "stddev" && key.second != "cv")  // spreads have no meaningful ratio
        if (const auto twin = times_.find({key.first + "Bullet", key.second}); twin != times_.end())
          GetOutputStream() << key.first << (key.second.empty() ? "" : " " + key.second) << " ours/Bullet "
                            << time / twin->second << "\n";
  }

 private:
  std::map<std::pair<std::string, std::string>, double> times_;  // by name and aggregate
};

// RatioReporter finds twins by name, so a twin must be called exactly as its case with "Bullet" at
// the end. Arguments or a fixed iteration count would add a suffix to the name and the pair would
// no longer match.
BENCHMARK(BM_Settling<BuildRooms>)->Name("BM_RoomsSettling")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Settled<BuildRooms>)->Name("BM_RoomsSettled")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Settling<BuildGameRooms>)->Name("BM_GameRoomsSettling")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Settled<BuildGameRooms>)->Name("BM_GameRoomsSettled")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwinSettling<BuildRooms, false>)->Name("BM_RoomsSettlingBullet")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwinSettled<BuildRooms, false>)->Name("BM_RoomsSettledBullet")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwinSettling<BuildGameRooms, true>)->Name("BM_GameRoomsSettlingBullet")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwinSettled<BuildGameRooms, true>)->Name("BM_GameRoomsSettledBullet")->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of using BENCHMARK_MAIN so that the run can be given the reporter that adds
// the ratios.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
