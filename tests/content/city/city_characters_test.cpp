/*
 * Checks that building a city character puts the chosen city material on that character's own mesh
 * alone, and leaves characters of other packs as they were. The tests build through a PolygonChr
 * rig and then compare the materials found on the children of the object it created.
 */
#include <gtest/gtest.h>

#include "catalogue/polygon_chr.hpp"
#include "content/catalogue_standins.hpp"
#include "engine/render/renderer.hpp"
#include "tests/content/city/city_fixture.hpp"

namespace {

using PC = PolyCity;

class CityCharacters : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    // Registered after the base set-up, so that the templates are in place before the rig builds a
    // character.
    RegisterCatalogueStandIns();
    rig = eng::SceneObject::Create(u"Rig")->AddComponent<PolygonChr>();
  }
  // The materials of the built character's first children, in order.
  std::vector<eng::Ref<eng::Material>> ChildMaterials(int count) const {
    std::vector<eng::Ref<eng::Material>> materials;
    const auto character = rig->chrGo->GetTransform();
    for (int i = 0; i < count && i < character->ChildCount(); ++i) {
      const auto renderer = character->GetChild(i)->GetComponent<eng::Renderer>();
      // A child without a renderer still adds a null entry, which keeps list positions equal to
      // child indices.
      materials.push_back(renderer.Present() ? renderer->SharedMaterial() : nullptr);
    }
    return materials;
  }
  eng::Ref<PolygonChr> rig;
};

TEST_F(CityCharacters, TheCharactersOwnMeshTakesTheMaterial) {
  const auto material = PC::GetMat(PC::Mat::_02_B);
  // A null material would equal those null entries and blur the comparison below.
  ASSERT_TRUE(material.Present());
  PC::Chr(rig, PC::PolyChrs[3], PC::Mat::_02_B);
  ASSERT_TRUE(rig->chrGo.Present());
  const auto materials = ChildMaterials(static_cast<int>(PC::PolyChrs.size()));
  ASSERT_EQ(materials.size(), PC::PolyChrs.size());
  for (std::size_t i = 0; i < materials.size(); ++i)
    EXPECT_EQ(materials[i] == material, i == 3) << "child " << i;
}

TEST_F(CityCharacters, ACharacterOfAnotherPackKeepsItsMaterials) {
  constexpr auto knight = Polygon::PolyChr::PolygonFantasyKingdom_SM_Chr_Fairy_01;
  const auto material = PC::GetMat(PC::Mat::_02_B);
  PC::Chr(rig, knight, PC::Mat::_02_B);
  ASSERT_TRUE(rig->chrGo.Present());
  for (const auto& m : ChildMaterials(rig->chrGo->GetTransform()->ChildCount())) EXPECT_FALSE(m == material);
}

}  // namespace
