/*
 * Builds rock walls and churches, with short strings choosing the pieces. The wall builder keeps a
 * running point and a count of stairs, so the place of a piece depends on the ones before it. The
 * church builder sets room, door, optional extension and windows in one frame and hands a point at
 * z -5 to the tower builder, which stacks its pieces upward.
 */
#include <algorithm>

#include "catalogue/builders/poly_knights.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/values/angles.hpp"

using Polygon::Poly;
using Velmor::Tf;

namespace {

// A rock-wall piece: its template kind, half length and full length.
struct RockKind {
  const char16_t* kind;
  float h;
  float s;
};

// Case matters for s but not for a: s is Stairs, S is StairArchway. Any other letter gives a
// Straight piece.
RockKind KindOf(char16_t c) {
  if (c == u'a' || c == u'A') return {u"Archway", 1.155f, 1.8f};
  if (c == u's') return {u"Stairs", 1.88f, 4.1f};
  if (c == u'S') return {u"StairArchway", 2.18f, 4.8f};
  return {u"Straight", 1.73f, 3.1f};
}

}  // namespace

void PolyKnights::CrtRockwall(const Tr& parTf, Vector3 p, float ry, std::u16string_view data, bool isSnow, Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Rockwall", frame, parTf);
  const Mtl mat = GetMat(mt);
  Vector3 q;
  int before = 0;
  int prev = 0;
  bool isFirstToken = true;
  for (const eng::String& token : Velmor::ExtStr::RgxSplitSpc(data)) {
    if (token.empty()) continue;
    const char16_t c = token[0];
    const bool isArch = c == u'a' || c == u'A';
    const bool stair = c == u's' || c == u'S';
    const RockKind k = KindOf(c);
    // The yaw is measured in the wall's frame, not from the piece before.
    const float f = Velmor::ExtStr::F(std::u16string_view(token).substr(1));
    const int after = before + (stair ? 1 : 0);
    const bool odd = after % 2 == 1;
    // A wall's first stair, unless it opens the wall, is shifted by 1.5 and lengthens the advance
    // by 1.5. In "x0 s0 x0" the stair's middle lies 1.5 + 1.88 = 3.38 past the first piece and the
    // point moves on 4.1 + 1.5 = 5.6; the last piece is pulled back 0.7, so it advances 3.1 - 0.7
    // = 2.4.
    const bool first = stair && !isFirstToken && before == 0;
    float g = 0;
    if (odd && prev == 1) g = isArch ? -0.85f : -0.7f;
    if (odd && prev == 2) g = isArch ? -0.95f : -0.8f;
    const eng::String name = u"Rockwall_" + eng::String(k.kind) + u"_01" + (isSnow ? u"_Snow" : u"");
    Place(BldPf(name, isSnow),
          frame * Tf::PR(q, f) * Tf::PR(Vector3(0, 0, g + (first ? 1.5f : 0.0f) + k.h), stair && odd ? 180.0f : 0.0f),
          group, mat);
    // An even, nonzero stair count also adds 1.5 to the advance.
    const float e = (odd || after == 0) && !first ? 0.0f : 1.5f;
    q += Velmor::Ang::Xz(Velmor::Ang::EngineYaw(f), g + k.s + e);
    before = after;
    prev = c == u's' ? 1 : (c == u'S' ? 2 : 0);
    isFirstToken = false;
  }
}

void PolyKnights::CrtChurch(const Tr& parTf, Vector3 p, float ry, std::u16string_view tower,
                            std::u16string_view window, bool isExt, Ct type, Mat mt) {
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Church", frame, parTf);
  const Mtl mat = GetMat(mt);
  const eng::String suffix = StyleSuffix(type);
  const bool snow = type == Ct::Snow;
  Place(BldPf(u"Church_Room_03" + suffix, snow), frame, group, mat);
  if (isExt) Place(BldPf(u"Church_Extension_01" + suffix, snow), frame * Tf::P(Vector3(0, 0, 5)), group, mat);
  Place(BldPf(snow ? u"Church_Door_01_Snow" : u"Church_Door_01", snow),
        frame * Tf::P(Vector3(0, 0, isExt ? 5.2f : 2.6f)), group, mat);
  CrtChurchTower(group, frame.Pnt(Vector3(0, 0, -5)), ry, tower, type, mt);
  const Tr windows = Poly::NewGoTf(u"Church_Window", frame, group);
  const int n = std::min(6, static_cast<int>(window.size()));
  for (int k = 0; k < n; ++k) {
    if (window[static_cast<std::size_t>(k)] == u'_') continue;
    const float sg = k < 3 ? 1.0f : -1.0f;
    // Slots 0 to 2 lie on the +x side at z -1.75, 0 and 1.75; slots 3 to 5 come back on the -x
    // side at 1.75, 0 and -1.75.
    const Vector3 at(2.1f * sg, 1.35f, sg * static_cast<float>(k % 3 - 1) * 1.75f);
    Place(BldPf(u"Church_Window_01", false), frame * Tf::PR(at, 90.0f * sg), windows, mat);
  }
}

void PolyKnights::CrtChurchTower(const Tr& parTf, Vector3 p, float ry, std::u16string_view tower, Ct type, Mat mt) {
  if (tower.empty()) return;
  const Tf frame = Tf::PR(p, ry);
  const Tr group = Poly::NewGoTf(u"Church_Tower", frame, parTf);
  const Mtl mat = GetMat(mt);
  const eng::String suffix = StyleSuffix(type);
  const eng::String lite = LiteSuffix(type);
  for (std::size_t k = 0; k < tower.size(); ++k) {
    const char16_t c = tower[k];
    // Only the r and R pieces have snow names; the others change for Lite alone.
    const bool isR = c == u'r' || c == u'R';
    eng::String name;
    if (isR) name = u"Church_Tower_0" + eng::String(c == u'r' ? u"2" : u"1") + suffix;
    else if (c == u'b' || c == u'B') name = u"Church_TowerBase_01" + lite;
    else name = u"Church_Tower_03" + lite;
    Place(BldPf(name, isR && type == Ct::Snow), frame * Tf::P(Vector3(0, ChurchTowerH * static_cast<float>(k), 0)),
          group, mat);
  }
}
