/*
 * Dresses a level with randomly chosen scenery. CrtColumns and CrtBlds both walk along +z and
 * advance by the extent of what they have just placed until the length is covered. Columns take
 * their extent from random widths and gaps, buildings from the size and centre of their box
 * colliders.
 */
#include "game/environment_manager.hpp"

#include "engine/core/resources.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "toolkit/scene/mb.hpp"

void Es::ColumnsCol(const eng::Ref<eng::Material>& columnMat, const eng::Ref<eng::Material>& bgMat,
                    eng::Color columnCol, eng::Color bgUCol, eng::Color bgDCol, eng::Vector2 fogY) {
  columnMat->SetColor(columnCol);
  columnMat->SetFloat("_HeightFogStart", fogY.x);
  columnMat->SetFloat("_HeightFogEnd", fogY.y);
  columnMat->SetColor("_HeightFogColor", bgDCol);
  bgMat->SetColor(bgUCol);
  bgMat->SetColor("_HeightFogColor", bgDCol);
}

void Es::CrtColumns(const eng::Ref<eng::SceneObject>& columnPf, const eng::Ref<eng::Transform>& columnsTf,
                    const std::vector<float>& xs, float dx, eng::Vector2 y, eng::Vector2 sz, eng::Vector2 spc,
                    eng::Vector2 fogY, float len) {
  for (const float x : xs) {
    float sum = 0;
    while (sum < len) {
      const float w = eng::Random::Range(sz.x, sz.y);
      const float cx = x + eng::Random::Range(-dx, dx);
      const float h = eng::Random::Range(y.x, y.y);
      // For a unit-high column centred on its pivot, the base stays at fogY.x: a fog start of -10
      // and h of 4 give centre -3 and height 14.
      auto column = Mb::Ins(columnPf, {cx, (fogY.x + h) * 0.5f, sum + w}, eng::Quaternion::identity, columnsTf);
      column->GetTransform()->SetLocalScale({w, h - fogY.x, w});
      const float step = w + eng::Random::Range(spc.x, spc.y);
      // Widths and gaps that do not advance would never reach len.
      if (!(step > 0)) break;
      sum += step;
    }
  }
}

void Es::CrtBlds(const eng::String& path, float roadW, float l) {
  const auto blds = eng::Resources::LoadAll<eng::BoxCollider>(path);
  if (blds.empty()) return;
  for (int i = 0; i < 2; ++i) {
    const float sign = i == 0 ? -1.0f : 1.0f;
    const auto rot = eng::Quaternion::Euler(0, i == 0 ? 90.0f : -90.0f, 0);
    eng::Ref<eng::BoxCollider> last;
    float lastZ = 0;
    // The cap of 100 per side ends the loop even if the positions do not advance.
    for (int k = 0; k < 100 && (last.IsNull() || lastZ < l); ++k) {
      const auto& pick = blds[eng::Random::Range(0, static_cast<int>(blds.size()))];
      const eng::Vector3 s = pick->Size();
      const eng::Vector3 c = pick->Centre();
      // The quarter turn lays each building's local x along z, so b is the far edge of the
      // previous one. Centred colliders 10 and 6 wide stand at z 5 and 13.
      const float b = last.IsNull() ? 0 : lastZ + last->Size().x * 0.5f + last->Centre().x * sign;
      const eng::Vector3 at((c.z + roadW * 0.5f + s.z * 0.5f) * sign, s.y * 0.5f - c.y, b + s.x * 0.5f - c.x * sign);
      Mb::Ins(pick->GetSceneObject(), at, rot, tf());
      last = pick;
      lastZ = at.z;
    }
  }
}
