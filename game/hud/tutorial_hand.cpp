/*
 * Moves a hand along a looping curve. OnStart fills in default points when none are given and
 * resamples them into lis; OnFrame then places the hand at the distance covered so far and
 * advances it. The point is converted from local space each frame, so the path follows this object
 * when it moves.
 */
#include "game/hud/tutorial_hand.hpp"

#include <cmath>

#include "engine/math/numeric.hpp"
#include "toolkit/scene/curves.hpp"
#include "toolkit/values/scalar_ranges.hpp"

void TutorialHand::OnStart() {
  if (pnts.empty()) {
    if (isLine) {
      pnts = {{0, 0, 0}, {line, 0, 0}, {-line, 0, 0}};
    } else {
      // inf.z is an x position, the tip of each lobe: by default the right lobe runs (130, 90),
      // (220, 0), (130, -90). The second origin is the crossing between the lobes.
      pnts = {{0, 0, 0},           {inf.x, inf.y, 0},  {inf.z, 0, 0},  {inf.x, -inf.y, 0},
              {0, 0, 0},           {-inf.x, inf.y, 0}, {-inf.z, 0, 0}, {-inf.x, -inf.y, 0}};
    }
  }
  lis = Velmor::Crv::Crs(pnts, smt, spc, CrsTp::None);
}

void TutorialHand::OnFrame() {
  if (lis.empty()) return;
  handTf->SetPosition(tf()->TransformPoint(GetPoint(dis)));
  dis += Dt() * spd;
}

eng::Vector3 TutorialHand::GetPoint(float dis_) const {
  if (lis.empty()) return eng::Vector3::zero;
  const std::size_t n = lis.size();
  // Picks the sample at or before dis_, then blends towards the next by the remainder. With spc =
  // 10 and 5 samples, 47 gives k = 4, k2 = 0 and a blend of 0.7, from the last sample back to the
  // first. spc is a divisor and must not be 0.
  const float steps = Velmor::M::Rep(std::floor(dis_ / spc), static_cast<float>(n));
  // The integer remainder keeps k a valid index even if rounding makes the float wrap reach n.
  const std::size_t k = static_cast<std::size_t>(eng::ToInt(steps)) % n;
  const std::size_t k2 = (k + 1) % n;
  return eng::Vector3::Lerp(lis[k], lis[k2], Velmor::M::Rep(dis_, spc) / spc);
}
