/*
 * Turns world-scale requests into local-scale writes: TsSet and TsAdd supply only the formula for
 * one axis, while ScaleAxes reads both scales, applies it where mask is not 0 and writes the
 * result once.
 */
#include "toolkit/scene/ext_go_transforms.hpp"

namespace Velmor::ExtGo::detail {

namespace {

template <class F>
void ScaleAxes(const Go& a, eng::Vector3 mask, F axis) {
  const auto tf = a->GetTransform();
  const eng::Vector3 world = tf->LossyScale();
  eng::Vector3 local = tf->LocalScale();
  for (int i = 0; i < 3; ++i)
    if (mask[i] != 0.0f) local[i] = axis(i, local[i], world[i]);
  tf->SetLocalScale(local);
}

}  // namespace

void TsSet(const Go& a, eng::Vector3 mask, eng::Vector3 target) {
  // World 4, local 2 and target 6 give 6 / 4 * 2 = 3.
  ScaleAxes(a, mask, [&](int i, float local, float world) { return target[i] / world * local; });
}

void TsAdd(const Go& a, eng::Vector3 mask, eng::Vector3 amount) {
  ScaleAxes(a, mask, [&](int i, float local, float world) { return local + amount[i] / world; });
}

}  // namespace Velmor::ExtGo::detail
