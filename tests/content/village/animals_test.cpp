/*
 * Checks how animals are made from catalogue entries: the template path, the place under the
 * parent, and the extras that switch parts on or change materials. Tests create a copy under the
 * fixture's root and look at its children and materials. Extras are given as a list, and several
 * of the cases turn on how its entries combine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/poly.hpp"
#include "engine/core/resources.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/render/material.hpp"
#include "tests/content/village/village_fixture.hpp"

namespace {

using Polygon::LowPolyAnimal;
using Polygon::Poly;
using Polygon::PolyArtAnimal;
using Polygon::PolyArtAtc;
using Go = eng::Ref<eng::SceneObject>;

class Animals : public VillageFixture {
 protected:
  // Tests compare the result with what an animal wears, so a path has to give the same material
  // each time it is loaded.
  static eng::Ref<eng::Material> Mat(std::u16string_view path) { return eng::Resources::Load<eng::Material>(path); }
  // Fangs sit deep in the skeleton under the head's Husks node, and i is the position among its
  // children.
  static Go Fang(const Go& animal, int i) {
    return animal->GetTransform()
        ->Find(u"CG/Pelvis/Spine/Spine1/Spine2/Neck/Head/Husks")
        ->GetChild(i)
        ->GetSceneObject();
  }
};

TEST_F(Animals, TemplatesBySpecies) {
  struct Case {
    PolyArtAnimal animal;
    const char16_t* path;
  };
  // The species folder is the part before the first underscore: Fox_Mane_Wolf lies under Fox and
  // Deer_Elk_Albine under Deer. The LowPolyAnimal entry below has no species folder.
  for (const Case& k : {Case{PolyArtAnimal::Boar, u"PolyArtAnimal/Boar/Prefabs/Boar"},
                        Case{PolyArtAnimal::Fox_Mane_Wolf, u"PolyArtAnimal/Fox/Prefabs/Fox_Mane_Wolf"},
                        Case{PolyArtAnimal::Deer_Elk_Albine, u"PolyArtAnimal/Deer/Prefabs/Deer_Elk_Albine"}})
    EXPECT_EQ(Poly::PfPath(k.animal), k.path);
  EXPECT_EQ(Poly::PfPath(LowPolyAnimal::Dog_Great_Dane_Black), u"LowPolyAnimal/Prefabs/Dog_Great_Dane_Black");

  // The copy sits in the parent's frame.
  root->SetPosition({5, 0, 2});
  // The root is moved and turned first, so a copy left at the world's origin or unturned would
  // fail the checks below.
  root->SetEulerAngles({0, 90, 0});
  const Go cow = Poly::CrtAnimal(root, LowPolyAnimal::Cow_Spotty);
  EXPECT_EQ(cow->Name(), u"Cow_Spotty");
  EXPECT_TRUE(cow->GetTransform()->Parent().SameAs(root));
  testsupport::ExpectNear(cow->GetTransform()->Position(), {5, 0, 2}, 1e-4f, "cow");
  EXPECT_NEAR(YawDelta(cow->GetTransform()->EulerAngles().y, 90), 0, 1e-3f);
}

TEST_F(Animals, FangsTakeTheTuskColourInEitherOrder) {
  // The tusk colour must reach the chosen fangs whether it is listed after them or before they are
  // shown.
  for (const auto& atcs : {std::vector<PolyArtAtc>{PolyArtAtc::Fangs__002, PolyArtAtc::Boar_Tusk_Dirty},
                           std::vector<PolyArtAtc>{PolyArtAtc::Boar_Tusk_Dirty, PolyArtAtc::Fangs__002}}) {
    const Go boar = Poly::CrtAnimal(root, PolyArtAnimal::Boar, atcs);
    for (int i = 0; i < 6; ++i) {
      const Go fang = Fang(boar, i);
      // Choosing one set must hide the other five.
      EXPECT_EQ(fang->ActiveSelf(), fang->Name() == u"Fangs 002") << eng::ToUtf8(fang->Name());
    }
    EXPECT_EQ(MatOf(Fang(boar, 1)), Mat(u"PolyArtAnimal/Boar/Materials/Boar_Tusk_Dirty"));
  }
  // Null hides them all; a tusk with nothing shown colours nothing.
  const Go bare =
      Poly::CrtAnimal(root, PolyArtAnimal::Boar_Grey, {PolyArtAtc::Fangs_Null, PolyArtAtc::Boar_Tusk_White});
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Fang(bare, i)->ActiveSelf());
  EXPECT_NE(MatOf(Fang(bare, 0)), Mat(u"PolyArtAnimal/Boar/Materials/Boar_Tusk_White"));
}

TEST_F(Animals, SkinsSpotsAntlersAndMagic) {
  // With no extras the magic and spots parts, "1,1" and "1,2", stay hidden. The body's material is
  // kept to compare with the deer below.
  const Go plain = Poly::CrtAnimal(root, PolyArtAnimal::Deer, {});
  const auto plainBody = MatOf(Poly::ChildGo(plain, u"1"));
  EXPECT_FALSE(Poly::ChildGo(plain, u"1,1")->ActiveSelf());
  EXPECT_FALSE(Poly::ChildGo(plain, u"1,2")->ActiveSelf());

  // The four extras touch different parts, so all of them must hold at once: body skin, spots,
  // antlers and magic.
  const Go deer = Poly::CrtAnimal(
      root, PolyArtAnimal::Deer,
      {PolyArtAtc::Deer_Albine, PolyArtAtc::Spots_Deer, PolyArtAtc::Antlers__03, PolyArtAtc::Magic_Blue});
  EXPECT_EQ(MatOf(Poly::ChildGo(deer, u"1")), Mat(u"PolyArtAnimal/Deer/Materials/Deer_Albine"));
  EXPECT_NE(plainBody, MatOf(Poly::ChildGo(deer, u"1")));
  EXPECT_TRUE(Poly::ChildGo(deer, u"1,2")->ActiveSelf());
  const Go magic = Poly::ChildGo(deer, u"1,1");
  EXPECT_TRUE(magic->ActiveSelf());
  EXPECT_EQ(MatOf(magic), Mat(u"PolyArtAnimal/Materials/Magic_Blue"));
  const auto head = deer->GetTransform()->Find(u"CG/Pelvis/Spine/Spine1/Spine2/Neck/Neck1/Head");
  for (int i = 0; i < head->ChildCount(); ++i) {
    const Go antler = head->GetChild(i)->GetSceneObject();
    // Only the chosen antlers may show among the head's children.
    EXPECT_EQ(antler->ActiveSelf(), antler->Name() == u"Antlers 03") << eng::ToUtf8(antler->Name());
  }

  // Magic_Null listed after Magic_Red leaves the part hidden.
  const Go hidden =
      Poly::CrtAnimal(root, PolyArtAnimal::Tiger_Magic, {PolyArtAtc::Magic_Red, PolyArtAtc::Magic_Null});
  EXPECT_FALSE(Poly::ChildGo(hidden, u"1,1")->ActiveSelf());
  // A skin of another species has no material in this one's folder.
  EXPECT_THROW(Poly::CrtAnimal(root, PolyArtAnimal::Fox, {PolyArtAtc::Wolf_Grey}), eng::KeyNotFound);
}

}  // namespace
