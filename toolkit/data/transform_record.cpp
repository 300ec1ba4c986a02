/*
 * Holds a name, position, Euler angles and scale in a Fields object behind a shared_ptr, and does
 * transform arithmetic on them. Constructors and static factories fill in neutral values for the
 * parts they aren't given, mostly through Set and Make. The const setters write through the
 * pointer and so change the record they are called on, while C and Cn build separate ones.
 * Rotations are stored as angles, and q() rebuilds the quaternion when the arithmetic needs it.
 */
#include "toolkit/data/transform_record.hpp"

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/transform_casts.hpp"

namespace Velmor {

namespace {

// The default constructor allocates fresh Fields, so the result shares no state with another
// record.
Tf Make(eng::String n, eng::Vector3 p, eng::Vector3 r, eng::Vector3 s) {
  Tf tf;
  tf.Set(std::move(n), p, r, s);
  return tf;
}

// Neutral values for omitted parts: no rotation, and a scale of one, since a scale of zero would
// collapse points in Pnt and make InvPnt divide by zero.
constexpr eng::Vector3 kR0 = eng::Vector3::zero;
constexpr eng::Vector3 kS1 = eng::Vector3::one;

}  // namespace

Tf::Tf() : fields_(std::make_shared<Fields>()) {}
// Sets only the name; the other parts keep what Fields starts with, whereas N writes the neutral
// values explicitly.
Tf::Tf(eng::String n) : Tf() { fields_->n = std::move(n); }
Tf::Tf(eng::String n, eng::Vector3 p) : Tf(std::move(n), p, kR0, kS1) {}
Tf::Tf(eng::String n, eng::Vector3 p, eng::Vector3 r) : Tf(std::move(n), p, r, kS1) {}
// A quaternion is reduced to Euler angles on entry, as Fields keeps no quaternion.
Tf::Tf(eng::String n, eng::Vector3 p, eng::Quaternion r) : Tf(std::move(n), p, r.eulerAngles(), kS1) {}
Tf::Tf(eng::String n, eng::Vector3 p, eng::Vector3 r, eng::Vector3 s) : Tf() { Set(std::move(n), p, r, s); }
Tf::Tf(eng::String n, eng::Vector3 p, eng::Quaternion r, eng::Vector3 s) : Tf(std::move(n), p, r.eulerAngles(), s) {}
Tf::Tf(eng::Vector3 p) : Tf(eng::String(), p, kR0, kS1) {}
Tf::Tf(eng::Vector3 p, eng::Vector3 r) : Tf(eng::String(), p, r, kS1) {}
Tf::Tf(eng::Vector3 p, eng::Quaternion r) : Tf(eng::String(), p, r.eulerAngles(), kS1) {}
Tf::Tf(eng::Vector3 p, eng::Vector3 r, eng::Vector3 s) : Tf(eng::String(), p, r, s) {}
Tf::Tf(eng::Vector3 p, eng::Quaternion r, eng::Vector3 s) : Tf(eng::String(), p, r.eulerAngles(), s) {}
// Takes the world pose with the lossy scale, and the scene object's name.
Tf::Tf(const eng::Transform& transform) : Tf(ExtTypeCast::Tf(transform, eng::Space::World, true)) {}

eng::Quaternion Tf::q() const noexcept { return eng::Quaternion::Euler(fields_->r); }
// A separate copy without the name; Cn keeps it. Later changes to the copy don't reach this
// record.
Tf Tf::C() const { return Make(eng::String(), fields_->p, fields_->r, fields_->s); }
Tf Tf::Cn() const { return Make(fields_->n, fields_->p, fields_->r, fields_->s); }

void Tf::Set(eng::String n, eng::Vector3 p, eng::Vector3 r, eng::Vector3 s) {
  fields_->n = std::move(n);
  fields_->p = p;
  fields_->r = r;
  fields_->s = s;
}

Tf Tf::NPRS(eng::String n, eng::Vector3 p, TfRot r, TfScale s) { return Make(std::move(n), p, r.euler, s.scale); }
Tf Tf::NPR(eng::String n, eng::Vector3 p, TfRot r) { return Make(std::move(n), p, r.euler, kS1); }
Tf Tf::NPS(eng::String n, eng::Vector3 p, TfScale s) { return Make(std::move(n), p, kR0, s.scale); }
Tf Tf::NRS(eng::String n, TfRot r, TfScale s) { return Make(std::move(n), eng::Vector3::zero, r.euler, s.scale); }
Tf Tf::PRS(eng::Vector3 p, TfRot r, TfScale s) { return Make(eng::String(), p, r.euler, s.scale); }
Tf Tf::NP(eng::String n, eng::Vector3 p) { return Make(std::move(n), p, kR0, kS1); }
Tf Tf::NR(eng::String n, TfRot r) { return Make(std::move(n), eng::Vector3::zero, r.euler, kS1); }
Tf Tf::NS(eng::String n, TfScale s) { return Make(std::move(n), eng::Vector3::zero, kR0, s.scale); }
Tf Tf::PR(eng::Vector3 p, TfRot r) { return Make(eng::String(), p, r.euler, kS1); }
Tf Tf::PS(eng::Vector3 p, TfScale s) { return Make(eng::String(), p, kR0, s.scale); }
Tf Tf::RS(TfRot r, TfScale s) { return Make(eng::String(), eng::Vector3::zero, r.euler, s.scale); }
Tf Tf::N(eng::String n) { return Make(std::move(n), eng::Vector3::zero, kR0, kS1); }
Tf Tf::P(eng::Vector3 p) { return Make(eng::String(), p, kR0, kS1); }
Tf Tf::R(TfRot r) { return Make(eng::String(), eng::Vector3::zero, r.euler, kS1); }
Tf Tf::S(TfScale s) { return Make(eng::String(), eng::Vector3::zero, kR0, s.scale); }

Tf Tf::Np(eng::String n, eng::Vector3 p) const { return N_(std::move(n)).P_(p); }
Tf Tf::Nr(eng::String n, TfRot r) const { return N_(std::move(n)).R_(r); }
Tf Tf::Ns(eng::String n, TfScale s) const { return N_(std::move(n)).S_(s); }
Tf Tf::Pr(eng::Vector3 p, TfRot r) const { return P_(p).R_(r); }
Tf Tf::Ps(eng::Vector3 p, TfScale s) const { return P_(p).S_(s); }
Tf Tf::Rs(TfRot r, TfScale s) const { return R_(r).S_(s); }
// Const applies to the pointer and not to the Fields behind it, so this changes the record in
// place. Call C or Cn first to keep the old values.
Tf Tf::N_(eng::String n) const {
  fields_->n = std::move(n);
  return *this;
}
Tf Tf::P_(eng::Vector3 p) const {
  fields_->p = p;
  return *this;
}
Tf Tf::R_(TfRot r) const {
  fields_->r = r.euler;
  return *this;
}
Tf Tf::S_(TfScale s) const {
  fields_->s = s.scale;
  return *this;
}

eng::Vector3 Tf::Pnt(const Tf& tf, eng::Vector3 pos) {
  // Scale, then rotation, then position. With p (1, 0, 0), no rotation and scale 2, the point (3,
  // 0, 0) goes to (7, 0, 0).
  return tf->p + tf.q() * eng::Vector3::Scale(tf->s, pos);
}

eng::Vector3 Tf::InvPnt(const Tf& tf, eng::Vector3 pos) {
  // Undoes Pnt in reverse order: (7, 0, 0) less p is (6, 0, 0), and dividing by scale 2 gives (3,
  // 0, 0). Each scale component must be non-zero.
  const eng::Vector3 local = eng::Quaternion::Inverse(tf.q()) * (pos - tf->p);
  return {local.x / tf->s.x, local.y / tf->s.y, local.z / tf->s.z};
}

// Directions are only rotated; position and scale play no part.
eng::Vector3 Tf::Dir(eng::Vector3 dir) const { return q() * dir; }
eng::Vector3 Tf::Dir(eng::Quaternion rot, eng::Vector3 dir) { return rot * dir; }
eng::Vector3 Tf::Dir(eng::Vector3 rot, eng::Vector3 dir) { return eng::Quaternion::Euler(rot) * dir; }

eng::Vector3 Tf::RotAround(const Tf& tf, eng::Vector3 pnt, eng::Vector3 axis, float ang) {
  // Turns the offset from pnt to the record's position and adds pnt back. Only the new position is
  // returned; the record and its rotation stay as they are.
  return pnt + eng::Quaternion::AngleAxis(ang, axis) * (tf->p - pnt);
}

eng::Quaternion Tf::LookAt(eng::Vector3 pos, eng::Vector3 tar, eng::Vector3 up) {
  return eng::Quaternion::LookRotation(tar - pos, up);
}
eng::Quaternion Tf::LookAt(eng::Vector3 tar, eng::Vector3 up) const { return LookAt(fields_->p, tar, up); }

Tf Tf::MUL(std::span<const Tf> tfs) {
  if (tfs.empty()) throw eng::ArgumentError("Tf.MUL: no records to compose");
  // The last record is the innermost and the first the outermost. A single record comes back with
  // its name; composing two or more gives an empty name.
  Tf c = tfs.back();
  // The decrement sits in the test so that the unsigned index still handles 0 and then stops.
  for (std::size_t i = tfs.size() - 1; i-- > 0;) {
    const Tf& parent = tfs[i];
    // A new record replaces c at each step, so the inputs aren't written to. Scales multiply by
    // component, so 2 over 3 gives 6, and the parent's rotation stands on the left because it
    // applies after the child's.
    c = Make(eng::String(), parent.Pnt(c->p), (parent.q() * c.q()).eulerAngles(), eng::Vector3::Scale(parent->s, c->s));
  }
  return c;
}

}  // namespace Velmor
