#pragma once
// Tf: a shared transform record (name, position, Euler rotation in degrees, scale). Copies of a Tf
// refer to the same record, so a setter changes it for every holder; C and Cn make new records.
#include <initializer_list>
#include <memory>
#include <span>

#include "engine/core/text.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace eng {
class Transform;
}

namespace Velmor {

// A rotation argument: Euler angles, a quaternion (stored as its Euler angles) or a turn about y.
struct TfRot {
  eng::Vector3 euler;
  TfRot(eng::Vector3 e) noexcept : euler(e) {}                   // NOLINT: implicit by design
  TfRot(eng::Quaternion q) noexcept : euler(q.eulerAngles()) {}  // NOLINT
  TfRot(float y) noexcept : euler(0.0f, y, 0.0f) {}              // NOLINT
};

// A scale argument: per axis, or one factor for all three.
struct TfScale {
  eng::Vector3 scale;
  TfScale(eng::Vector3 s) noexcept : scale(s) {}  // NOLINT: implicit by design
  TfScale(float s) noexcept : scale(s, s, s) {}   // NOLINT
};

class Tf {
 public:
  struct Fields {
    eng::String n;
    eng::Vector3 p = eng::Vector3::zero;
    eng::Vector3 r = eng::Vector3::zero;
    eng::Vector3 s = eng::Vector3::one;
  };

  Tf();
  explicit Tf(eng::String n);
  Tf(eng::String n, eng::Vector3 p);
  Tf(eng::String n, eng::Vector3 p, eng::Vector3 r);
  Tf(eng::String n, eng::Vector3 p, eng::Quaternion r);
  Tf(eng::String n, eng::Vector3 p, eng::Vector3 r, eng::Vector3 s);
  Tf(eng::String n, eng::Vector3 p, eng::Quaternion r, eng::Vector3 s);
  explicit Tf(eng::Vector3 p);
  Tf(eng::Vector3 p, eng::Vector3 r);
  Tf(eng::Vector3 p, eng::Quaternion r);
  Tf(eng::Vector3 p, eng::Vector3 r, eng::Vector3 s);
  Tf(eng::Vector3 p, eng::Quaternion r, eng::Vector3 s);
  // The transform's object name, world position, world Euler angles and world (lossy) scale.
  explicit Tf(const eng::Transform& transform);

  // The record's fields; every copy of this Tf sees the same ones.
  Fields* operator->() const noexcept { return fields_.get(); }
  Fields& operator*() const noexcept { return *fields_; }
  // Whether both refer to the same record.
  friend bool operator==(const Tf& a, const Tf& b) noexcept { return a.fields_ == b.fields_; }

  static Tf New() { return Tf(); }
  eng::Quaternion q() const noexcept;
  // New records: the same parts, without (C) or with (Cn) the name.
  Tf C() const;
  Tf Cn() const;

  void Set(eng::String n, eng::Vector3 p, eng::Vector3 r, eng::Vector3 s);

  // Factories: the parts named, in the order N, P, R, S; the others keep their defaults.
  static Tf NPRS(eng::String n, eng::Vector3 p, TfRot r, TfScale s);
  static Tf NPR(eng::String n, eng::Vector3 p, TfRot r);
  static Tf NPS(eng::String n, eng::Vector3 p, TfScale s);
  static Tf NRS(eng::String n, TfRot r, TfScale s);
  static Tf PRS(eng::Vector3 p, TfRot r, TfScale s);
  static Tf NP(eng::String n, eng::Vector3 p);
  static Tf NR(eng::String n, TfRot r);
  static Tf NS(eng::String n, TfScale s);
  static Tf PR(eng::Vector3 p, TfRot r);
  static Tf PS(eng::Vector3 p, TfScale s);
  static Tf RS(TfRot r, TfScale s);
  static Tf N(eng::String n);
  static Tf P(eng::Vector3 p);
  static Tf R(TfRot r);
  static Tf S(TfScale s);

  // Fluent setters: overwrite the parts named and return this same record.
  Tf Np(eng::String n, eng::Vector3 p) const;
  Tf Nr(eng::String n, TfRot r) const;
  Tf Ns(eng::String n, TfScale s) const;
  Tf Pr(eng::Vector3 p, TfRot r) const;
  Tf Ps(eng::Vector3 p, TfScale s) const;
  Tf Rs(TfRot r, TfScale s) const;
  Tf N_(eng::String n) const;
  Tf P_(eng::Vector3 p) const;
  Tf R_(TfRot r) const;
  Tf S_(TfScale s) const;

  // p + q * (s * pos), and its inverse (a zero scale component gives infinities or NaN).
  static eng::Vector3 Pnt(const Tf& tf, eng::Vector3 pos);
  eng::Vector3 Pnt(eng::Vector3 pos) const { return Pnt(*this, pos); }
  static eng::Vector3 InvPnt(const Tf& tf, eng::Vector3 pos);
  eng::Vector3 InvPnt(eng::Vector3 pos) const { return InvPnt(*this, pos); }
  // Directions turned by a rotation only.
  eng::Vector3 Dir(eng::Vector3 dir) const;
  static eng::Vector3 Dir(eng::Quaternion rot, eng::Vector3 dir);
  static eng::Vector3 Dir(eng::Vector3 rot, eng::Vector3 dir);
  eng::Vector3 Rot(eng::Vector3 pos) const { return Dir(pos); }
  static eng::Vector3 Rot(eng::Quaternion rot, eng::Vector3 pos) { return Dir(rot, pos); }
  static eng::Vector3 Rot(eng::Vector3 rot, eng::Vector3 pos) { return Dir(rot, pos); }
  // The record's position turned by ang degrees about the line through pnt along axis.
  static eng::Vector3 RotAround(const Tf& tf, eng::Vector3 pnt, eng::Vector3 axis, float ang);
  eng::Vector3 RotAround(eng::Vector3 pnt, eng::Vector3 axis, float ang) const {
    return RotAround(*this, pnt, axis, ang);
  }
  static eng::Quaternion LookAt(eng::Vector3 pos, eng::Vector3 tar, eng::Vector3 up);
  eng::Quaternion LookAt(eng::Vector3 tar, eng::Vector3 up) const;

  // The chain composed parent first (tfs[0] outermost). One record gives that very record; an
  // empty chain raises eng::ArgumentError.
  static Tf MUL(std::span<const Tf> tfs);
  static Tf MUL(std::initializer_list<Tf> tfs) { return MUL(std::span<const Tf>(tfs.begin(), tfs.size())); }
  template <class... T>
  Tf Mul(const T&... tfs) const {
    return MUL({*this, tfs...});
  }
  // b expressed in a's frame.
  friend Tf operator*(const Tf& a, const Tf& b) { return MUL({a, b}); }

 private:
  std::shared_ptr<Fields> fields_;
};

}  // namespace Velmor
