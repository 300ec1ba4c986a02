/*
 * Checks what a bot looks like after its set-up, and that colour and animation then reach the
 * right body. The boss and PC flags choose scale, state, colours and the parts shown. The helpers
 * find tie, phone and desk by child index, so a change to the order of the bot's hierarchy breaks
 * them.
 */
#include "toolkit/scene/ext_go_paths.hpp"
#include "tests/game/workers/worker_fixture.hpp"

namespace {

namespace ExtGo = Velmor::ExtGo;

bool TieShown(const eng::Ref<Bot>& bot) { return ExtGo::ChildGo(bot->go(), 0, 1, 2, 0, 0, 1, 0, 0)->ActiveSelf(); }
bool PhoneShown(const eng::Ref<Bot>& bot) {
  return ExtGo::ChildGo(bot->go(), 0, 1, 2, 0, 0, 0, 0, 0, 0, 0)->ActiveSelf();
}
bool DeskShown(const eng::Ref<Bot>& bot) { return ExtGo::ChildGo(bot->go(), 1)->ActiveSelf(); }

TEST_F(Workers, SetUpAsBossPcOrPhoneWorker) {
  struct Case {
    bool isBoss, isPc;
    float scale;
    const char16_t* state;
    bool tie, desk, phone;
  };
  // Tie and scale follow isBoss, while desk, phone and state follow isPc, so the four combinations
  // show that neither flag disturbs the other.
  const Case cases[] = {
      {false, false, 1.0f, u"Talk", false, false, true},
      {false, true, 1.0f, u"Type", false, true, false},
      {true, false, 1.3f, u"Talk", true, false, true},
      {true, true, 1.3f, u"Type", true, true, false},
  };
  for (const Case& c : cases) {
    auto bot = Worker(c.isBoss, c.isPc);
    SCOPED_TRACE(testing::Message() << "boss " << c.isBoss << " pc " << c.isPc);
    EXPECT_EQ(bot->P(), bs->tf());
    EXPECT_FLOAT_EQ(bot->Tls().y, c.scale);
    EXPECT_EQ(State(bot), c.state);
    EXPECT_EQ(TieShown(bot), c.tie);
    EXPECT_EQ(DeskShown(bot), c.desk);
    EXPECT_EQ(PhoneShown(bot), c.phone);
    ASSERT_EQ(bot->mats.size(), 2u);
    if (c.isBoss) {
      EXPECT_EQ(bot->mats[0]->GetColor(), eng::Color::black);
      EXPECT_EQ(bot->mats[1]->GetColor(), eng::Color::white);
    } else {
      for (const auto& mat : bot->mats) EXPECT_EQ(mat->GetColor(), ls->botDefC);
    }
  }
}

TEST_F(Workers, EachWorkerColoursItsOwnBody) {
  auto a = Worker();
  auto b = Worker();
  a->UpdCol(eng::Color::red);
  EXPECT_EQ(b->mats[0]->GetColor(), ls->botDefC);
  // Read from the renderer rather than from mats, to show that the coloured material is the one on
  // the body.
  EXPECT_EQ(ExtGo::Child<eng::MeshRenderer>(a->go(), 0, 0)->Materials()[1]->GetColor(), eng::Color::red);
}

TEST_F(Workers, BossesIgnoreTheirRoom) {
  auto boss = Worker(true);
  // This worker's room is left unfilled, so the level cannot complete and set the boss dancing.
  Worker();
  Fill(boss, 10);
  const eng::Color black = boss->mats[0]->GetColor();
  // Five seconds, longer than a worker's longest first wait of three, so an emoji would have come
  // by now.
  harness.Step(300);
  EXPECT_FALSE(boss->isHappy);
  EXPECT_EQ(ls->happCnt, 0);
  EXPECT_EQ(State(boss), u"Talk");
  EXPECT_EQ(boss->mats[0]->GetColor(), black);
  EXPECT_TRUE(Emojis(boss).empty());
}

// The pose follows the animator: a dancing worker's model leaves its rest pose, a typing one stays on the spot.
TEST_F(Workers, DancingMovesTheBody) {
  auto typing = Worker(false, true);
  auto dancing = Worker();
  Fill(dancing, 5);
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    harness.Step(1);
    // Keeps the highest point over the frames, since the body may be low in a given one.
    highest = std::max(highest, dancing->tf()->GetChild(0)->LocalPosition().y);
    EXPECT_EQ(typing->tf()->GetChild(0)->LocalPosition(), eng::Vector3::zero);
  }
  EXPECT_GT(highest, 0.1f);
}

}  // namespace
