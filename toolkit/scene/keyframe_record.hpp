#pragma once
// Fo: one keyframe of a scripted animation: a frame at 60 per second, the child path from the animated
// object ("" the object itself, "0 2" the third child of its first child) and 13 channels (local position,
// local Euler angles, local scale, colour). A channel value above 9999 is unset. Setters overwrite the
// named fields and return this record, so calls chain: Fo::F(30).Py(1.5f).Ca(0).
#include <span>

#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace Velmor {

class Fo {
 public:
  static constexpr float unset = 10000.0f;

  int frm = 0;
  eng::String childs = u"0";
  float px = unset, py = unset, pz = unset;
  float rx = unset, ry = unset, rz = unset;
  float sx = unset, sy = unset, sz = unset;
  float cr = unset, cg = unset, cb = unset, ca = unset;

  Fo() = default;
  explicit Fo(int frm_);
  // Frame = seconds * 60, toward zero.
  explicit Fo(float sec);
  explicit Fo(eng::String childs_);
  // The indices' decimal texts joined with one blank.
  explicit Fo(std::span<const int> childs_);
  Fo(int frm_, eng::String childs_);
  Fo(float sec, eng::String childs_);
  Fo(int frm_, eng::String childs_, float px_, float py_, float pz_, float rx_, float ry_, float rz_, float sx_,
     float sy_, float sz_, float cr_, float cg_, float cb_, float ca_);

  static Fo F(int frm_) { return Fo(frm_); }
  static Fo F(float sec) { return Fo(sec); }
  static Fo F(eng::String childs_) { return Fo(std::move(childs_)); }
  static Fo F(std::span<const int> childs_) { return Fo(childs_); }
  static Fo F(int frm_, eng::String childs_) { return Fo(frm_, std::move(childs_)); }
  static Fo F(float sec, eng::String childs_) { return Fo(sec, std::move(childs_)); }
  // Keys of the animated object itself, or of its one child.
  static Fo Fc(int frm_) { return Fo(frm_, eng::String()); }
  static Fo Fc(float sec) { return Fo(sec, eng::String()); }
  static Fo Fc(int frm_, int child);
  static Fo Fc(float sec, int child);

  Fo& Frm(int frm_);
  Fo& Frm(float sec);
  Fo& Path(eng::String childs_);
  Fo& Path(std::span<const int> childs_);

  Fo& P(float x, float y, float z);
  Fo& P(eng::Vector3 v) { return P(v.x, v.y, v.z); }
  Fo& P(float v) { return P(v, v, v); }
  Fo& Pxy(float x, float y);
  Fo& Pxz(float x, float z);
  Fo& Pyz(float y, float z);
  Fo& Px(float x);
  Fo& Py(float y);
  Fo& Pz(float z);

  Fo& R(float x, float y, float z);
  Fo& R(eng::Vector3 v) { return R(v.x, v.y, v.z); }
  Fo& R(float v) { return R(v, v, v); }
  // The quaternion's Euler angles, each in [0, 360).
  Fo& R(eng::Quaternion q) { return R(q.eulerAngles()); }
  Fo& Rxy(float x, float y);
  Fo& Rxz(float x, float z);
  Fo& Ryz(float y, float z);
  Fo& Rx(float x);
  Fo& Ry(float y);
  Fo& Rz(float z);

  Fo& S(float x, float y, float z);
  Fo& S(eng::Vector3 v) { return S(v.x, v.y, v.z); }
  Fo& S(float v) { return S(v, v, v); }
  Fo& Sxy(float x, float y);
  Fo& Sxz(float x, float z);
  Fo& Syz(float y, float z);
  Fo& Sx(float x);
  Fo& Sy(float y);
  Fo& Sz(float z);

  // C leaves alpha alone unless given four floats; Ca always sets it.
  Fo& C(float r, float g, float b, float a);
  Fo& C(float r, float g, float b);
  Fo& C(eng::Color c) { return C(c.r, c.g, c.b); }
  Fo& Ca(eng::Color c) { return C(c.r, c.g, c.b, c.a); }
  // The colour of a hexadecimal text (ExtStr::Hex).
  Fo& C(std::u16string_view hex);
  Fo& Ca(std::u16string_view hex);
  Fo& Cr(float r);
  Fo& Cg(float g);
  Fo& Cb(float b);
  Fo& Ca(float a);
};

}  // namespace Velmor
