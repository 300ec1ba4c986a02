/*
 * Answers state, pointer and frame-time queries by forwarding each call to the host or the engine
 * and keeping nothing itself. The parent accessors convert between scene objects and transforms,
 * passing null through as null and leaving the actual reparenting to P. Only the two rigid-body
 * getters hold state, filling their cached references on demand.
 */
#include "toolkit/scene/mb.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "toolkit/scene/host.hpp"

bool Mb::IsStarting() { return Velmor::Host::Global().State() == GameState::Starting; }
bool Mb::IsPlaying() { return Velmor::Host::Global().State() == GameState::Playing; }
bool Mb::IsPause() { return Velmor::Host::Global().State() == GameState::Pause; }
bool Mb::IsLevelCompleted() { return Velmor::Host::Global().State() == GameState::LevelCompleted; }
bool Mb::IsGameOver() { return Velmor::Host::Global().State() == GameState::GameOver; }
bool Mb::IsSettings() { return Velmor::Host::Global().State() == GameState::Settings; }
bool Mb::IsShifting() { return Velmor::Host::Global().State() == GameState::Shifting; }

bool Mb::IsMb() { return eng::Input::Global().PointerHeld(); }
bool Mb::IsMbD() { return eng::Input::Global().PointerDown(); }
bool Mb::IsMbU() { return eng::Input::Global().PointerUp(); }
eng::Vector3 Mb::Mp() { return eng::Input::Global().PointerPosition(); }
float Mb::Dt() { return eng::Time::Delta(); }

eng::Ref<eng::SceneObject> Mb::PGo() const {
  const auto parent = P();
  return parent.IsNull() ? eng::Ref<eng::SceneObject>() : parent->GetSceneObject();
}

void Mb::PGo(const eng::Ref<eng::SceneObject>& parent) {
  P(parent.IsNull() ? eng::Ref<eng::Transform>() : parent->GetTransform());
}

// An empty lookup leaves the cache not present, so a body added after a failed call is found by
// the next one. While no body exists, each call pays for a GetComponent search.
eng::Ref<eng::RigidBody> Mb::rb() {
  if (!_rb.Present()) _rb = GetComponent<eng::RigidBody>();
  return _rb;
}

eng::Ref<eng::RigidBody2D> Mb::rb2() {
  if (!_rb2.Present()) _rb2 = GetComponent<eng::RigidBody2D>();
  return _rb2;
}
