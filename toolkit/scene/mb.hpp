#pragma once
// Mb: base of the scene behaviours. Game-state tests, pointer and frame time, transform shorthands, cached
// rigid bodies, inline collections, instancing, destruction, delayed calls and timed sequences.
#include <any>
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/rigid_body_2d.hpp"

class Mb : public eng::Behaviour {
 public:
  eng::Vector3 mp;

  // Gc::State at the moment of the call.
  static bool IsStarting();
  static bool IsPlaying();
  static bool IsPause();
  static bool IsLevelCompleted();
  static bool IsGameOver();
  static bool IsSettings();
  static bool IsShifting();

  // Pointer button 0: held, went down, went up in this frame; its position in screen pixels (z 0).
  static bool IsMb();
  static bool IsMbD();
  static bool IsMbU();
  static eng::Vector3 Mp();
  // This frame's scaled duration.
  static float Dt();

  eng::Ref<eng::SceneObject> go() const { return GetSceneObject(); }
  eng::Ref<eng::Transform> tf() const { return GetTransform(); }
  // Parent transform (null at the root); setting keeps the world pose.
  eng::Ref<eng::Transform> P() const { return tf()->Parent(); }
  void P(const eng::Ref<eng::Transform>& parent) { tf()->SetParent(parent, true); }
  // Parent's scene object (null at the root); setting null moves to the root.
  eng::Ref<eng::SceneObject> PGo() const;
  void PGo(const eng::Ref<eng::SceneObject>& parent);
  int Tcc() const { return tf()->ChildCount(); }

  eng::Vector3 Tp() const { return tf()->Position(); }
  void Tp(eng::Vector3 v) { tf()->SetPosition(v); }
  eng::Vector3 Tlp() const { return tf()->LocalPosition(); }
  void Tlp(eng::Vector3 v) { tf()->SetLocalPosition(v); }
  eng::Quaternion Tr() const { return tf()->Rotation(); }
  void Tr(eng::Quaternion q) { tf()->SetRotation(q); }
  eng::Quaternion Tlr() const { return tf()->LocalRotation(); }
  void Tlr(eng::Quaternion q) { tf()->SetLocalRotation(q); }
  eng::Vector3 Ts() const { return tf()->LossyScale(); }
  eng::Vector3 Tls() const { return tf()->LocalScale(); }
  void Tls(eng::Vector3 v) { tf()->SetLocalScale(v); }
  eng::Vector3 Te() const { return tf()->EulerAngles(); }
  void Te(eng::Vector3 v) { tf()->SetEulerAngles(v); }
  eng::Vector3 Tle() const { return tf()->LocalEulerAngles(); }
  void Tle(eng::Vector3 v) { tf()->SetLocalEulerAngles(v); }
  eng::Vector3 R() const { return tf()->Right(); }
  eng::Vector3 U() const { return tf()->Up(); }
  eng::Vector3 F() const { return tf()->Forward(); }
  eng::Vector3 L() const { return -R(); }
  eng::Vector3 D() const { return -U(); }
  eng::Vector3 B() const { return -F(); }

  // The 3D and 2D rigid bodies on this object, looked up again while the cache is not present.
  eng::Ref<eng::RigidBody> rb();
  eng::Ref<eng::RigidBody2D> rb2();

  // An array literal, and a new list, of the arguments in order.
  template <class T, class... A>
  static std::array<T, sizeof...(A)> Arr(A&&... arr) {
    return {T(std::forward<A>(arr))...};
  }
  template <class T, class... A>
  static std::vector<T> List(A&&... arr) {
    return {T(std::forward<A>(arr))...};
  }

  // A new instance of the template (scene object or component): at the root with the template's pose; under
  // par with the template's pose as local values, or as world values when isWorldPosStays; at a world pose.
  template <class T>
  static eng::Ref<T> Ins(const eng::Ref<T>& pf) {
    return eng::Instantiate(pf);
  }
  template <class T>
  static eng::Ref<T> Ins(const eng::Ref<T>& pf, const eng::Ref<eng::Transform>& par, bool isWorldPosStays = false) {
    return eng::Instantiate(pf, par, isWorldPosStays);
  }
  template <class T>
  static eng::Ref<T> Ins(const eng::Ref<T>& pf, eng::Vector3 pos, eng::Quaternion rot) {
    return eng::Instantiate(pf, pos, rot);
  }
  template <class T>
  static eng::Ref<T> Ins(const eng::Ref<T>& pf, eng::Vector3 pos, eng::Quaternion rot,
                         const eng::Ref<eng::Transform>& par) {
    return eng::Instantiate(pf, pos, rot, par);
  }

  // Destruction at the end of the frame, or after t scaled seconds.
  static void Dst(const eng::Ref<eng::Object>& obj, float t = 0.0f) { eng::Destroy(obj, t); }

  // Delayed calls of this behaviour's methods registered by name.
  void Ivk(std::string_view name, float t) { Invoke(name, t); }
  void IvkRep(std::string_view name, float t, float rate) { InvokeRepeating(name, t, rate); }
  void CxlIvk(std::string_view name) { CancelInvoke(name); }
  void CxlIvk() { CancelInvoke(); }
  bool IsIvk(std::string_view name) const { return IsInvoking(name); }
  bool IsIvk() const { return IsInvoking(); }

  // Timed sequences of this behaviour.
  eng::SequenceHandle StaCor(eng::Sequence routine) { return StartSequence(std::move(routine)); }
  eng::SequenceHandle StaCor(std::string_view name, const std::any& val = {}) { return StartSequence(name, val); }
  void StopCor() { StopAllSequences(); }
  void StopCor(const eng::SequenceHandle& routine) { StopSequence(routine); }
  void StopCor(std::string_view name) { StopSequence(name); }

 private:
  eng::Ref<eng::RigidBody> _rb;
  eng::Ref<eng::RigidBody2D> _rb2;
};
