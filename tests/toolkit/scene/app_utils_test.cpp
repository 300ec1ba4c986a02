/*
 * Exercises the toolkit's general helpers in A: reflection by field name, loading by path, default
 * and fill operations on lists, a view test, game state queries, pointer input and editor lists.
 * The fixture holds an engine harness that lives as long as one test, and tests that depend on
 * frames advance it with Step. Static fields and gravity are shared by the whole process, so the
 * tests that change them also put them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/app/harness.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/reflection.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/material.hpp"
#include "tests/toolkit/scene/test_host.hpp"
#include "toolkit/scene/app_utils.hpp"
#include "toolkit/scene/game_state.hpp"
#include "toolkit/scene/tags.hpp"
#include "toolkit/values/vector3_helpers.hpp"

namespace {

using namespace Velmor;
using eng::Ref;
using eng::SceneObject;
using eng::Vector3;

class AppUtilsTest : public ::testing::Test {
 protected:
  eng::Harness harness;
};

// A controller whose static fields are named like stored keys, as the settings panel reaches the game's.
class Controller : public Mb {
 public:
  inline static bool IsVib = true;
  inline static GameState State = GameState::Playing;
};

void RegisterControllerFields() {
  // A local static is initialised once, so the fields are registered a single time however often a
  // test calls this.
  static const bool done = [] {
    eng::Reflection::Register<Controller>()
        .Field("IsVib", &Controller::IsVib)
        .Field("State", &Controller::State);
    return true;
  }();
  (void)done;
}

TEST_F(AppUtilsTest, FieldByNameOnStaticFields) {
  RegisterControllerFields();
  const auto gc = SceneObject::Create(u"Controller")->AddComponent<Controller>();
  const auto* isVib = A::Field(gc, u"IsVib");
  ASSERT_NE(isVib, nullptr);
  EXPECT_TRUE(isVib->IsStatic());
  // The field outlives the test object, so its value is set before it is read and restored after
  // the write through reflection.
  Controller::IsVib = true;
  EXPECT_TRUE(isVib->Get<bool>(*gc));
  isVib->Set(*gc, false);
  EXPECT_FALSE(Controller::IsVib);
  Controller::IsVib = true;
  // The type must be exactly that of the field. A bool is neither read as an int nor set from one,
  // although C++ would convert.
  EXPECT_THROW(isVib->Get<int>(*gc), eng::TypeMismatch);
  EXPECT_THROW(isVib->Set(*gc, 1), eng::TypeMismatch);
  EXPECT_EQ(A::Field(gc, u"State")->Get<GameState>(*gc), GameState::Playing);
  // An unknown name gives null rather than an error, and so does a name that differs only in case.
  EXPECT_EQ(A::Field(gc, u"Nope"), nullptr);
  EXPECT_EQ(A::Field(gc, u"isvib"), nullptr);
}

TEST_F(AppUtilsTest, LoadingByPathGivesNothingSilentlyWhenEmpty) {
  eng::Resources::AddTemplate(u"Main/Crate", [] {
    auto crate = SceneObject::Create(u"Crate");
    crate->AddComponent<eng::BoxCollider>();
    return crate;
  });
  eng::Resources::Add(u"Mat/Red", eng::MakeRef<eng::Material>(u"Red"));
  const auto crate = A::LoadGo(u"Main/Crate");
  ASSERT_FALSE(crate.IsNull());
  EXPECT_EQ(crate->Name(), u"Crate");
  // Loading the component by path gives the same object as the earlier LoadGo, so the two loads
  // share one instance of the template.
  EXPECT_EQ(A::Load<eng::BoxCollider>(u"Main/Crate"), crate->GetComponent<eng::BoxCollider>());
  EXPECT_EQ(A::Load<eng::Material>(u"Mat/Red")->Name(), u"Red");
  // The path exists but holds a material, so asking for a collider gives null. As with the missing
  // paths below, nothing is logged.
  EXPECT_TRUE(A::Load<eng::BoxCollider>(u"Mat/Red").IsNull());
  EXPECT_TRUE(A::LoadGo(u"Main/None").IsNull());
  EXPECT_TRUE(A::LoadAsset<eng::Material>(u"Assets/Red.mat").IsNull());
  EXPECT_TRUE(harness.Logs().empty());

  auto shown = SceneObject::Create();
  shown->AddComponent<eng::BoxCollider>();
  auto hidden = SceneObject::Create();
  hidden->AddComponent<eng::BoxCollider>();
  hidden->SetActive(false);
  // Counts active objects alone, so neither the hidden one nor the template's collider is
  // included.
  EXPECT_EQ(A::FOsOT<eng::BoxCollider>().size(), 1u);
  EXPECT_EQ(A::FOsOTA<eng::BoxCollider>().size(), 3u);  // the template's too
}

TEST_F(AppUtilsTest, EnumerationTablesInValueOrder) {
  const auto tags = A::EnumArr<Tag>();
  // Values run from Untagged at 0 to Room at 11. Names follow the same order, so Dog is found at
  // index 10.
  ASSERT_EQ(tags.size(), 12u);
  EXPECT_EQ(tags.front(), Tag::Untagged);
  EXPECT_EQ(tags.back(), Tag::Room);
  const auto names = A::EnumStrArr<Tag>();
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names[0], u"Untagged");
  EXPECT_EQ(names[10], u"Dog");
}

TEST_F(AppUtilsTest, DefReplacesOnlyExactDefaults) {
  eng::Vector4 zero4(0, 0, 0, 0);
  // So close to zero that a comparison with a tolerance would take it for the default. It must
  // survive the call below.
  Vector3 tiny(0, 0, 1e-30f);
  Ref<eng::Material> missing;
  const auto fallback = eng::MakeRef<eng::Material>();
  int count = 0;
  A::Def(zero4, eng::Vector4(1, 1, 1, 1));
  EXPECT_EQ(zero4.x, 1.0f);
  // Takes pairs of a variable and its fallback. The null handle and the zero count are replaced,
  // the tiny vector is not.
  A::Def(tiny, Vector3(5, 5, 5), missing, fallback, count, 3);
  EXPECT_EQ(tiny.z, 1e-30f);
  EXPECT_EQ(tiny.x, 0.0f);
  EXPECT_EQ(missing, fallback);
  EXPECT_EQ(count, 3);
  // The count is now 3 and no longer the default, so 7 is ignored.
  A::Def(count, 7);
  EXPECT_EQ(count, 3);
}

TEST_F(AppUtilsTest, FillPadsInPlaceAndCreatesMissingLists) {
  std::vector<int> full{1, 2, 3};
  // The list is changed in place and returned by reference. One already longer than asked is not
  // shortened.
  EXPECT_EQ(&A::Fill(full, 9, 2), &full);
  EXPECT_EQ(full, (std::vector<int>{1, 2, 3}));
  A::Fill(full, 9, 5);
  EXPECT_EQ(full, (std::vector<int>{1, 2, 3, 9, 9}));

  std::optional<std::vector<int>> missing;
  // Even a length of 0 turns the missing list into an empty one.
  EXPECT_TRUE(A::Fill(missing, 4, 0).empty());
  ASSERT_TRUE(missing.has_value());
  std::optional<std::vector<int>> none;
  EXPECT_EQ(A::Fill(none, 4, 2), (std::vector<int>{4, 4}));
  std::optional<std::vector<int>> some{std::vector<int>{1}};
  EXPECT_EQ(A::Fill(some, 4, 3), (std::vector<int>{1, 4, 4}));

  std::vector<Ref<eng::Material>> mats;
  A::Fill(mats, eng::MakeRef<eng::Material>(), 2);
  EXPECT_EQ(mats[0], mats[1]);  // one object, copied as a handle
}

TEST_F(AppUtilsTest, Fill2MakesDistinctRowsAndReplacesOnlyMissingOnes) {
  std::optional<std::vector<std::vector<int>>> table;
  // Three rows of two zeros. Writing to the first row must not show in the second.
  A::Fill2(table, 0, 3, 2);
  ASSERT_EQ(table->size(), 3u);
  (*table)[0][0] = 5;
  EXPECT_EQ((*table)[1], (std::vector<int>{0, 0}));

  using Row = std::optional<std::vector<int>>;
  // With 3 rows of 2 wanted, the first is complete, the second is created and the third is padded
  // from {2} to {2, 0}.
  std::vector<Row> holes{Row{{1, 1}}, std::nullopt, Row{{2}}, Row{{3, 3, 3}}};
  A::Fill2(holes, 0, 3, 2);
  EXPECT_EQ(holes[0], (std::vector<int>{1, 1}));
  EXPECT_EQ(holes[1], (std::vector<int>{0, 0}));
  EXPECT_EQ(holes[2], (std::vector<int>{2, 0}));
  EXPECT_EQ(holes[3], (std::vector<int>{3, 3, 3}));  // beyond n: kept

  std::vector<std::vector<int>> shortTable{{7, 7, 7}};
  // Handles both sizes at once: the row that is too long keeps its three values and the missing
  // second row is added.
  A::Fill2(shortTable, 1, 2, 2);
  EXPECT_EQ(shortTable, (std::vector<std::vector<int>>{{7, 7, 7}, {1, 1}}));
}

TEST_F(AppUtilsTest, SmallListAndIndexOperations) {
  // Start, step and number of terms: 2 + 3i for i from 0 to 3.
  EXPECT_EQ(A::ListAp(2, 3, 4), (std::vector<int>{2, 5, 8, 11}));
  EXPECT_TRUE(A::ListAp(2, 3, 0).empty());
  // A fractional count is rounded down by the loop, so 2.5 gives two terms.
  EXPECT_EQ(A::ListAp(1.0f, 0.5f, 2.5f), (std::vector<float>{1.0f, 1.5f}));
  EXPECT_EQ(A::ListAp(1.0f, 0.5f, 3.0f), (std::vector<float>{1.0f, 1.5f, 2.0f}));  // i = n is a term
  // Rows are counted from the other end: the index is (height - 1 - y) * width + x. For x = 3, y =
  // 1 in a 4 by 10 texture that is 8 * 4 + 3 = 35.
  EXPECT_EQ(A::TexIdx(0, 9, 4, 10), 0);
  EXPECT_EQ(A::TexIdx(0, 0, 4, 10), 36);
  EXPECT_EQ(A::TexIdx(3, 1, 4, 10), 35);

  std::vector<int> a{1, 2};
  EXPECT_EQ(&A::Add2List(a, std::vector<int>{3}), &a);
  // Source and target are the same vector here. Growing it can move its storage, so the helper
  // must not go on reading through old iterators.
  A::Add2List(a, a);
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  int x = 1, y = 2;
  A::Swap(x, y);
  EXPECT_EQ(x * 10 + y, 21);
}

TEST_F(AppUtilsTest, IsEnemyEnterLooksWithinDistanceAndAngle) {
  const Tf self(V3::O);
  struct Case {
    Vector3 enemy;
    float dis, ang;
    bool inside;
  };
  // The viewer stands at the origin and looks along +z. The distance limit is exclusive, since an
  // enemy at exactly 1.5 is outside. The angle is measured from the forward direction to either
  // side and is inclusive, so 90 admits a point straight to the left or right and only 180 admits
  // one directly behind.
  for (const Case& c : {Case{{0, 0, 1}, 1.5f, 45, true}, Case{{0, 0, 1.5f}, 1.5f, 45, false},
                        Case{{1, 0, 0}, 1.5f, 90, true}, Case{{-1, 0, 0}, 1.5f, 90, true},
                        Case{{1, 0, 0}, 1.5f, 45, false}, Case{{0, 0, -1}, 1.5f, 179, false},
                        Case{{0, 0, -1}, 1.5f, 180, true}}) {
    EXPECT_EQ(A::IsEnemyEnter(self, c.enemy, c.dis, c.ang), c.inside)
        << c.enemy.x << "," << c.enemy.z << " ang " << c.ang;
  }
  auto eye = SceneObject::Create();
  eye->GetTransform()->SetPosition(Vector3(10, 0, 0));
  eye->GetTransform()->SetEulerAngles(Vector3(0, 90, 0));  // looking along +x
  EXPECT_TRUE(A::IsEnemyEnter(eye->GetTransform(), Vector3(11, 0, 0)));
  // As far away as the point accepted above, but 90 degrees to the side, so it is the default
  // angle that excludes it.
  EXPECT_FALSE(A::IsEnemyEnter(eye->GetTransform(), Vector3(10, 0, 1)));
}

TEST_F(AppUtilsTest, WordListsAndBotNames) {
  EXPECT_EQ(A::PerfectWords(), (std::vector<eng::String>{u"PERFECT", u"AMAZING", u"FANTASTIC", u"AWESOME", u"SUPER"}));
  EXPECT_EQ(A::GoodWords(), (std::vector<eng::String>{u"GOOD", u"NICE", u"GREAT", u"ABSOLUTE", u"CLEAR"}));
  const auto& names = A::Names();
  EXPECT_EQ(names.size(), 200u);
  // Two entries repeat earlier names, so code that picks from the list cannot count on unique
  // ones.
  EXPECT_EQ(std::set<eng::String>(names.begin(), names.end()).size(), 198u);
  for (const auto& name : names) {
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name.find(u' '), eng::String::npos) << "one word each";
  }
}

TEST_F(AppUtilsTest, StateQueriesCompareTheGameStateWithTheirValue) {
  testhost::HostForTest host;
  struct Query {
    const char* name;
    bool (*query)();
    int state;
  };
  // Pairs each query with the number of its state, which ties the order of GameState to these
  // values.
  const Query queries[] = {{"IsStarting", &A::IsStarting, 0},   {"IsPlaying", &A::IsPlaying, 1},
                           {"IsPause", &A::IsPause, 2},         {"IsLevelCompleted", &A::IsLevelCompleted, 3},
                           {"IsGameOver", &A::IsGameOver, 4},   {"IsSettings", &A::IsSettings, 5},
                           {"IsShifting", &A::IsShifting, 6}};
  // Tries every query in every state, so one that also answered true for a neighbouring state
  // would fail.
  for (int state = 0; state < 7; ++state) {
    host->state = static_cast<GameState>(state);
    for (const Query& q : queries) EXPECT_EQ(q.query(), q.state == state) << q.name << " in state " << state;
  }
}

// Pointer button 0 pressed, held, released and left: what each frame's queries say.
TEST_F(AppUtilsTest, PointerQueriesAndFrameTime) {
  struct Frame {
    const char* name;
    std::function<void()> before;
    bool held, down, up;
  };
  // The change is made before Step, and the queries then describe the frame just run. Down and up
  // hold for a single frame, while held lasts from the press to the release.
  const std::vector<Frame> frames{
      {"pressed", [] { eng::Input::Global().PressPointer({10, 20}); }, true, true, false},
      {"held", [] {}, true, false, false},
      {"released", [] { eng::Input::Global().ReleasePointer(); }, false, false, true},
      {"left", [] {}, false, false, false},
  };
  for (const Frame& f : frames) {
    f.before();
    harness.Step();
    EXPECT_EQ(A::IsMb(), f.held) << f.name;
    EXPECT_EQ(A::IsMbD(), f.down) << f.name;
    EXPECT_EQ(A::IsMbU(), f.up) << f.name;
    // The position stays at the last point after the release, with z at 0.
    EXPECT_TRUE(Vector3::ExactlyEqual(A::Mp(), {10, 20, 0})) << f.name;
    EXPECT_FLOAT_EQ(A::Dt(), eng::Harness::frameTime) << f.name;
  }
}

TEST_F(AppUtilsTest, GravityAndEditorLists) {
  // Gravity belongs to the whole engine, so it is saved here and set back below.
  const Vector3 g = A::G();
  A::G(Vector3(0, -2, 0));
  EXPECT_EQ(eng::Physics::Gravity(), Vector3(0, -2, 0));
  A::G(g);
  eng::Layers::SetName(7, u"Door");
  // Outside the editor both lists are empty, although a layer has just been named. Once the
  // platform reports an editor, the same calls return the names.
  EXPECT_TRUE(A::Layers().empty());
  EXPECT_TRUE(A::Tags().empty());
  eng::Platform::SetEditor(true);
  EXPECT_EQ(A::Layers(), (std::vector<eng::String>{u"Door"}));
  EXPECT_EQ(A::Tags().front(), u"Untagged");
}

}  // namespace
