#pragma once
// TfFrame: the point and direction maps of a transform record with its rotation computed once, for mapping
// many points.
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "toolkit/data/transform_record.hpp"

namespace Velmor {

struct TfFrame {
  eng::Vector3 p;
  eng::Quaternion q;
  eng::Vector3 s;

  explicit TfFrame(const Tf& tf) : p(tf->p), q(tf.q()), s(tf->s) {}
  // The frame of Tf::PRS(p, euler, s), without making the record.
  TfFrame(eng::Vector3 p_, eng::Vector3 euler, eng::Vector3 s_) : p(p_), q(eng::Quaternion::Euler(euler)), s(s_) {}
  // The identity record, shared: never to be changed.
  static const Tf& Identity() {
    static const Tf identity;
    return identity;
  }

  // The same as Tf::Pnt and Tf::Dir.
  eng::Vector3 Pnt(eng::Vector3 v) const { return p + q * eng::Vector3::Scale(s, v); }
  eng::Vector3 Dir(eng::Vector3 d) const { return q * d; }
};

}  // namespace Velmor
