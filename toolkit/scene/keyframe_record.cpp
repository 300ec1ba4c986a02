/*
 * Fills keyframe records: a frame number, a child path as text, and position, rotation, scale and
 * colour values. Constructors set the frame, the path, both, or every value, and the setters
 * return the record itself, so calls chain as in Fo(10).Px(1).Cr(0). Seconds are converted to
 * frames and index lists to path text on the way in, so only one form of each is stored. Where
 * setters overlap, the last call wins.
 */
#include "toolkit/scene/keyframe_record.hpp"

#include "toolkit/data/string_parsers.hpp"
#include "toolkit/data/type_casts.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor {

namespace {

eng::String JoinPath(std::span<const int> childs) { return ExtTypeCast::S(childs, u" ", u"", u""); }

}  // namespace

Fo::Fo(int frm_) : frm(frm_) {}
// The argument type decides the unit: Fo(2) is frame 2, while Fo(2.0f) is two seconds converted to
// frames.
Fo::Fo(float sec) : frm(ExtTypeCast::Frm(sec)) {}
Fo::Fo(eng::String childs_) : childs(std::move(childs_)) {}
Fo::Fo(std::span<const int> childs_) : childs(JoinPath(childs_)) {}
Fo::Fo(int frm_, eng::String childs_) : frm(frm_), childs(std::move(childs_)) {}
Fo::Fo(float sec, eng::String childs_) : frm(ExtTypeCast::Frm(sec)), childs(std::move(childs_)) {}
// The values after the path are all floats, so swapped arguments compile unnoticed; keep the order
// position, rotation, scale, colour.
Fo::Fo(int frm_, eng::String childs_, float px_, float py_, float pz_, float rx_, float ry_, float rz_, float sx_,
       float sy_, float sz_, float cr_, float cg_, float cb_, float ca_)
    : frm(frm_),
      childs(std::move(childs_)),
      px(px_), py(py_), pz(pz_),
      rx(rx_), ry(ry_), rz(rz_),
      sx(sx_), sy(sy_), sz(sz_),
      cr(cr_), cg(cg_), cb(cb_), ca(ca_) {}

Fo Fo::Fc(int frm_, int child) { return Fo(frm_, ExtTypeCast::S(child)); }
Fo Fo::Fc(float sec, int child) { return Fo(sec, ExtTypeCast::S(child)); }

Fo& Fo::Frm(int frm_) { frm = frm_; return *this; }
// The qualifier is needed, since a bare Frm inside the class would find this setter instead of the
// conversion.
Fo& Fo::Frm(float sec) { frm = ExtTypeCast::Frm(sec); return *this; }
Fo& Fo::Path(eng::String childs_) { childs = std::move(childs_); return *this; }
Fo& Fo::Path(std::span<const int> childs_) { childs = JoinPath(childs_); return *this; }

// The setters of one three-axis channel (position p, rotation r, scale s).
#define VELMOR_FO_CHANNEL(Name, f)                                                          \
  Fo& Fo::Name(float x, float y, float z) { f##x = x; f##y = y; f##z = z; return *this; } \
  Fo& Fo::Name##xy(float x, float y) { f##x = x; f##y = y; return *this; }                \
  Fo& Fo::Name##xz(float x, float z) { f##x = x; f##z = z; return *this; }                \
  Fo& Fo::Name##yz(float y, float z) { f##y = y; f##z = z; return *this; }                \
  Fo& Fo::Name##x(float x) { f##x = x; return *this; }                                    \
  Fo& Fo::Name##y(float y) { f##y = y; return *this; }                                    \
  Fo& Fo::Name##z(float z) { f##z = z; return *this; }

// For P and p this defines P, Pxy, Pxz, Pyz, Px, Py and Pz. Partial setters leave the other axes
// alone: Pxz(1, 3) writes px = 1 and pz = 3 and keeps py.
VELMOR_FO_CHANNEL(P, p)
VELMOR_FO_CHANNEL(R, r)
VELMOR_FO_CHANNEL(S, s)

#undef VELMOR_FO_CHANNEL

Fo& Fo::C(float r, float g, float b, float a) { cr = r; cg = g; cb = b; ca = a; return *this; }
// Keeps the current alpha, unlike the form with four values.
Fo& Fo::C(float r, float g, float b) { cr = r; cg = g; cb = b; return *this; }
Fo& Fo::C(std::u16string_view hex) { return C(ExtStr::Hex(hex)); }
Fo& Fo::Ca(std::u16string_view hex) { return Ca(ExtStr::Hex(hex)); }
Fo& Fo::Cr(float r) { cr = r; return *this; }
Fo& Fo::Cg(float g) { cg = g; return *this; }
Fo& Fo::Cb(float b) { cb = b; return *this; }
Fo& Fo::Ca(float a) { ca = a; return *this; }

}  // namespace Velmor
