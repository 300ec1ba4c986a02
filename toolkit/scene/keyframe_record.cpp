#include "toolkit/scene/keyframe_record.hpp"

#include "toolkit/data/string_parsers.hpp"
#include "toolkit/data/type_casts.hpp"
#include "toolkit/data/value_texts.hpp"

namespace Velmor {

namespace {

eng::String JoinPath(std::span<const int> childs) { return ExtTypeCast::S(childs, u" ", u"", u""); }

}  // namespace

Fo::Fo(int frm_) : frm(frm_) {}
Fo::Fo(float sec) : frm(ExtTypeCast::Frm(sec)) {}
Fo::Fo(eng::String childs_) : childs(std::move(childs_)) {}
Fo::Fo(std::span<const int> childs_) : childs(JoinPath(childs_)) {}
Fo::Fo(int frm_, eng::String childs_) : frm(frm_), childs(std::move(childs_)) {}
Fo::Fo(float sec, eng::String childs_) : frm(ExtTypeCast::Frm(sec)), childs(std::move(childs_)) {}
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
Fo& Fo::Frm(float sec) { frm = ExtTypeCast::Frm(sec); return *this; }
Fo& Fo::Path(eng::String childs_) { childs = std::move(childs_); return *this; }
Fo& Fo::Path(std::span<const int> childs_) { childs = JoinPath(childs_); return *this; }

Fo& Fo::P(float x, float y, float z) { px = x; py = y; pz = z; return *this; }
Fo& Fo::Pxy(float x, float y) { px = x; py = y; return *this; }
Fo& Fo::Pxz(float x, float z) { px = x; pz = z; return *this; }
Fo& Fo::Pyz(float y, float z) { py = y; pz = z; return *this; }
Fo& Fo::Px(float x) { px = x; return *this; }
Fo& Fo::Py(float y) { py = y; return *this; }
Fo& Fo::Pz(float z) { pz = z; return *this; }

Fo& Fo::R(float x, float y, float z) { rx = x; ry = y; rz = z; return *this; }
Fo& Fo::Rxy(float x, float y) { rx = x; ry = y; return *this; }
Fo& Fo::Rxz(float x, float z) { rx = x; rz = z; return *this; }
Fo& Fo::Ryz(float y, float z) { ry = y; rz = z; return *this; }
Fo& Fo::Rx(float x) { rx = x; return *this; }
Fo& Fo::Ry(float y) { ry = y; return *this; }
Fo& Fo::Rz(float z) { rz = z; return *this; }

Fo& Fo::S(float x, float y, float z) { sx = x; sy = y; sz = z; return *this; }
Fo& Fo::Sxy(float x, float y) { sx = x; sy = y; return *this; }
Fo& Fo::Sxz(float x, float z) { sx = x; sz = z; return *this; }
Fo& Fo::Syz(float y, float z) { sy = y; sz = z; return *this; }
Fo& Fo::Sx(float x) { sx = x; return *this; }
Fo& Fo::Sy(float y) { sy = y; return *this; }
Fo& Fo::Sz(float z) { sz = z; return *this; }

Fo& Fo::C(float r, float g, float b, float a) { cr = r; cg = g; cb = b; ca = a; return *this; }
Fo& Fo::C(float r, float g, float b) { cr = r; cg = g; cb = b; return *this; }
Fo& Fo::C(std::u16string_view hex) { return C(ExtStr::Hex(hex)); }
Fo& Fo::Ca(std::u16string_view hex) { return Ca(ExtStr::Hex(hex)); }
Fo& Fo::Cr(float r) { cr = r; return *this; }
Fo& Fo::Cg(float g) { cg = g; return *this; }
Fo& Fo::Cb(float b) { cb = b; return *this; }
Fo& Fo::Ca(float a) { ca = a; return *this; }

}  // namespace Velmor
