/*
 * Turns a polyline into curve points, with each corner kept sharp or replaced by a sampled
 * quadratic Bezier. PntDatas pads the per-corner lists, walks the corners while the counter u runs
 * along, closes the loop if asked, and lets Texture rewrite the provisional uv values as shares of
 * the whole. Codes '1' to '3' add copies of points with isFc false, placed directly before their
 * twins, and the texture pass relies on that order.
 */
#include <cstddef>

#include "engine/errors/error_kinds.hpp"
#include "toolkit/data/uv_rects.hpp"
#include "toolkit/scene/app_fills.hpp"
#include "toolkit/scene/curves.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace Velmor::Crv {

namespace {

void Append(PntDataList& out, eng::Vector3 p, bool isFc, float uv, eng::Vector2 r) { out.emplace_back(p, isFc, uv, r); }

// The quadratic Bezier of a, p, b at t in [0, 1] by repeated linear interpolation (V3::Lerp of the three; the
// clamp has nothing to do there).
eng::Vector3 Bezier3(eng::Vector3 a, eng::Vector3 p, eng::Vector3 b, float t) {
  using V = eng::Vector3;
  return V::LerpUnclamped(V::LerpUnclamped(a, p, t), V::LerpUnclamped(p, b, t), t);
}

// One corner's points; returns the counter step.
float Corner(PntDataList& out, eng::Vector3 prev, eng::Vector3 p, eng::Vector3 next, eng::Vector2 cut, int n,
             char16_t c, float u, eng::Vector2 r) {
  // A sharp corner: here any code but '0' adds the copy.
  if (n < 1) {
    if (c != u'0') Append(out, p, false, u, r);
    Append(out, p, true, u, r);
    return 1.0f;
  }
  const eng::Vector3 a = V3::Move(p, prev, cut.x);
  const eng::Vector3 b = V3::Move(p, next, cut.y);
  // j runs from 0 at a to n at b, giving n + 1 points. With n = 2 and u = 0 they get uv 0, 0.5 and
  // 1.
  const auto q = [&](int j) { return Bezier3(a, p, b, static_cast<float>(j) / static_cast<float>(n)); };
  const auto uvAt = [&](int j) { return u + static_cast<float>(j) / static_cast<float>(n); };
  if (c == u'0') {
    for (int j = 0; j <= n; ++j) Append(out, q(j), true, uvAt(j), r);
    // One unit for the curve and one for the stretch to the next corner.
    return 2.0f;
  }
  const bool firstCopy = c == u'1' || c == u'2';
  const bool lastCopy = c == u'1' || c == u'3';
  if (firstCopy) Append(out, a, false, u, r);
  Append(out, a, true, u, r);
  for (int j = 1; j < n; ++j) Append(out, q(j), true, uvAt(j), r);
  if (lastCopy) Append(out, b, false, u + 1.0f, r);
  Append(out, b, true, u + 1.0f, r);
  return 2.0f;
}

void Texture(PntDataList& out, UvTp ut, bool isLoop) {
  if (ut == UvTp::Dis) {
    // Each step's length parked in its uv, then the running share.
    float total = 0.0f;
    out[0].uv = 0.0f;
    // The assignment runs first, then the sum; a copy adds 0 and so shares its twin's uv.
    for (std::size_t k = 1; k < out.size(); ++k) total += out[k].uv = eng::Vector3::Distance(out[k - 1].p, out[k].p);
    float run = 0.0f;
    for (auto& d : out) {
      run += d.uv;
      d.uv = run / total;
    }
    return;
  }
  if (ut == UvTp::Cor) {
    // Read before the loop, which overwrites the last uv as well.
    const float last = out.back().uv;
    for (auto& d : out) d.uv = d.uv / last;
    return;
  }
  int faces = 0;
  for (const auto& d : out) faces += d.isFc ? 1 : 0;
  // A loop's closing point has isFc false but follows all the counted ones: four sharp corners of
  // code '0' give 0, 0.25, 0.5, 0.75 and 1.
  const float denominator = static_cast<float>(faces - (isLoop ? 0 : 1));
  int before = 0;
  for (auto& d : out) {
    const bool isFc = d.isFc;
    d.uv = static_cast<float>(before) / denominator;
    before += isFc ? 1 : 0;
  }
}

}  // namespace

void PntDatas(PntDataList& out, std::span<const eng::Vector3> pnts, std::vector<eng::Vector2>& rs,
              std::vector<int>& ns, std::u16string_view fc, UvTp ut, eng::Vector3 staP, eng::Vector3 endP, bool isLoop,
              std::vector<eng::Vector2>& rs2) {
  const std::size_t count = pnts.size();
  if (count == 0) throw eng::ArgumentError("Crv.PntDatas: no points");
  const int n = static_cast<int>(count);
  // The caller's lists grow here to one entry per point, which the unchecked indexing below needs;
  // longer ones keep their extra entries.
  A::Fill(rs, eng::Vector2(0.0f, 0.0f), n);
  A::Fill(ns, 0, n);
  A::Fill(rs2, eng::Vector2(0.0f, 0.0f), n);
  if (isLoop) {
    staP = pnts[count - 1];
    endP = pnts[0];
  }

  out.clear();
  float u = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const eng::Vector3 prev = i == 0 ? staP : pnts[i - 1];
    const eng::Vector3 next = i + 1 == count ? endP : pnts[i + 1];
    const char16_t code = i < fc.size() ? fc[i] : u'0';
    u += Corner(out, prev, pnts[i], next, rs[i], ns[i], code, u, rs2[i]);
  }
  // The extra unit is the stretch back to the start.
  if (isLoop) Append(out, out.front().p, false, out.back().uv + 1.0f, rs2[0]);
  // A leading copy is dropped, so out begins with an isFc point.
  if (!out.front().isFc) out.erase(out.begin());
  Texture(out, ut, isLoop);
}

PntDataList PntDatas(std::span<const eng::Vector3> pnts, std::vector<eng::Vector2>& rs, std::vector<int>& ns,
                     eng::String fc, UvTp ut, eng::Vector3 staP, eng::Vector3 endP, bool isLoop,
                     std::vector<eng::Vector2>* rs2) {
  std::vector<eng::Vector2> ownRs2;
  PntDataList out;
  PntDatas(out, pnts, rs, ns, fc, ut, staP, endP, isLoop, rs2 != nullptr ? *rs2 : ownRs2);
  return out;
}

}  // namespace Velmor::Crv
