/*
 * Fills rooms to chosen levels and follows what that does to the workers' mood, colour and emojis,
 * to happCnt and to the bar. Bots react in a frame, so a Fill is followed by a Step before its
 * effect is checked. A worker adds to happCnt once, on becoming very happy, and the bar shows the
 * share of such workers; when it reaches 1 the level is completed.
 */
#include <algorithm>

#include "tests/game/workers/worker_fixture.hpp"

namespace {

bool Among(const eng::String& name, std::initializer_list<std::u16string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(Workers, MoodsRiseWithTheFillAndNeverFall) {
  auto bot = Worker();
  // A second, unhappy worker holds the bar at one half; without it the first one would complete
  // the level.
  Worker();
  harness.Step(1);
  EXPECT_FALSE(bot->isHappy);
  Fill(bot, 3);
  harness.Step(1);
  EXPECT_FALSE(bot->isHappy) << "0.3 is not above the happy fill";
  Fill(bot, 4);
  harness.Step(1);
  EXPECT_TRUE(bot->isHappy);
  EXPECT_FALSE(bot->isHappy2);
  EXPECT_EQ(State(bot), u"Dance");
  EXPECT_EQ(ls->happCnt, 0);
  Fill(bot, 8);
  harness.Step(1);
  EXPECT_TRUE(bot->isHappy2);
  EXPECT_EQ(ls->happCnt, 1);
  EXPECT_FLOAT_EQ(Bar(), 0.5f);
  Fill(bot, 0);
  harness.Step(30);
  EXPECT_TRUE(bot->isHappy2) << "an emptied room keeps its worker's mood";
  EXPECT_EQ(State(bot), u"Dance");
  EXPECT_EQ(ls->happCnt, 1) << "counted once";
  EXPECT_EQ(Gc::State, GameState::Playing);
}

TEST_F(Workers, OneJumpPastBothThresholdsCountsOnceAndShowsVeryHappyEmojis) {
  auto bot = Worker();
  Worker();
  Fill(bot, 9);
  harness.Step(1);
  EXPECT_TRUE(bot->isHappy);
  EXPECT_TRUE(bot->isHappy2);
  EXPECT_EQ(State(bot), u"Dance");
  EXPECT_EQ(ls->happCnt, 1);
  // Makes the emoji timer due in the next frame instead of waiting out the seconds in tm.
  bot->t = bot->tm;
  harness.Step(1);
  const auto emojis = Emojis(bot);
  ASSERT_EQ(emojis.size(), 1u);
  EXPECT_TRUE(Among(emojis[0], {u"Hearts", u"Stars"})) << eng::ToUtf8(emojis[0]);
}

TEST_F(Workers, EmojisFollowTheMood) {
  struct Case {
    int dogs;
    std::initializer_list<std::u16string_view> names;
  };
  const Case cases[] = {{0, {u"Sad", u"Hurt"}}, {5, {u"Happy1", u"Happy2", u"Smile", u"Love"}}};
  for (const Case& c : cases) {
    auto bot = Worker();
    Fill(bot, c.dogs);
    harness.Step(1);
    // A mood has several emojis, so a single one would say little about the whole choice.
    for (int i = 0; i < 20; ++i) {
      bot->t = bot->tm;
      harness.Step(1);
      const auto emojis = Emojis(bot);
      ASSERT_FALSE(emojis.empty());
      EXPECT_TRUE(Among(emojis.back(), c.names)) << c.dogs << " dogs: " << eng::ToUtf8(emojis.back());
      // At 60 frames a second this outlasts an emoji's two seconds but not the shortest wait of
      // three for the next, so each round begins with none left.
      harness.Step(130);
    }
  }
}

TEST_F(Workers, ThreeWorkersFillTheBarAndTheLastOneCompletesTheLevel) {
  auto boss = Worker(true);
  const eng::Ref<Bot> bots[] = {Worker(), Worker(false, true), Worker()};
  // The boss's overfull room must not count: the bar goes up in thirds, not in quarters.
  Fill(boss, 12);
  const float bars[] = {1.0f / 3, 2.0f / 3, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Gc::State, GameState::Playing);
    EXPECT_NE(State(boss), u"Dance");
    Fill(bots[i], 8);
    harness.Step(1);
    EXPECT_FLOAT_EQ(Bar(), bars[i]);
  }
  EXPECT_EQ(State(boss), u"Dance");
  EXPECT_FALSE(boss->isHappy) << "bosses keep no mood of their own";
  EXPECT_EQ(Gc::State, GameState::LevelCompleted);
  EXPECT_EQ(Gc::Level, 4);
}

TEST_F(Workers, OutsidePlayOnlyTheColourMoves) {
  auto bot = Worker();
  Fill(bot, 5);
  harness.Step(1);
  ASSERT_TRUE(bot->isHappy);
  for (GameState state : {GameState::Starting, GameState::Pause, GameState::GameOver}) {
    Gc::State = state;
    Fill(bot, 10);
    // A wait of 0.5 s would run out within the 60 frames below if the timer moved outside play.
    bot->t = 0;
    bot->tm = 0.5f;
    const eng::Color before = bot->c;
    harness.Step(60);
    EXPECT_FALSE(bot->isHappy2);
    EXPECT_EQ(bot->t, 0.0f) << "the emoji timer stands still";
    EXPECT_TRUE(Emojis(bot).empty());
    EXPECT_NE(bot->c, before) << "the colour eases in every state";
    // Puts the colour back at a distance from its goal; once it had settled there, the next state
    // would show no change.
    bot->UpdCol(ls->botDefC);
  }
}

TEST_F(Workers, ColourEasesTowardTheMoodColourOnEveryMaterial) {
  auto bot = Worker();
  ASSERT_EQ(bot->mats.size(), 2u);
  EXPECT_EQ(bot->c, ls->botDefC);
  Fill(bot, 5);
  harness.Step(1);
  EXPECT_EQ(bot->c, ls->botDefC) << "the colour step runs before the mood changes";
  harness.Step(1);
  // A frame lasts 1/60 s, so the factor is 1/6: each step covers a sixth of the distance that is
  // left.
  const eng::Color first = eng::Color::Lerp(ls->botDefC, ls->botHappyC, eng::Harness::frameTime * 10);
  EXPECT_NEAR(bot->c.r, first.r, 1e-5f);
  EXPECT_NEAR(bot->c.g, first.g, 1e-5f);
  harness.Step(120);
  EXPECT_NEAR(bot->c.g, ls->botHappyC.g, 1e-3f);
  for (const auto& mat : bot->mats) EXPECT_EQ(mat->GetColor(), bot->c);
}

TEST_F(Workers, FirstEmojiComesWithinThreeSecondsThenEveryThreeToFive) {
  std::vector<eng::Ref<Bot>> bots;
  for (int i = 0; i < 12; ++i) bots.push_back(Worker());
  harness.Step(1);
  for (const auto& bot : bots) {
    EXPECT_GE(bot->tm, 0.9f);
    EXPECT_LE(bot->tm, 3.0f);
  }
  // Just over 3 s in all, so the longest first wait is over. The first and later ranges of tm meet
  // only at 3.0, which lets tm alone tell which wait a worker is in.
  harness.Step(185);
  for (const auto& bot : bots) {
    EXPECT_GE(bot->tm, 3.0f) << "every worker has shown its first emoji by 3 s";
    EXPECT_LE(bot->tm, 5.0f);
  }
}

TEST_F(Workers, AnEmojiFacesTheCameraAndGoesAfterTwoSeconds) {
  auto bot = Worker();
  bot->Emoji(EmojiTp::Stars);
  // The model and the desk are children 0 and 1, which makes the emoji child 2.
  ASSERT_EQ(bot->Tcc(), 3);
  const auto emoji = bot->tf()->GetChild(2);
  EXPECT_EQ(emoji->Position(), bot->Tp());
  EXPECT_LT(eng::Quaternion::Angle(emoji->GetChild(0)->Rotation(), cm->Tr()), 0.01f);
  EXPECT_EQ(Emojis(bot), std::vector<eng::String>{u"Stars"});
  // The emoji's two seconds must run on during a pause: it is there after 119 frames and gone
  // after 121.
  Gc::State = GameState::Pause;
  harness.Step(119);
  EXPECT_EQ(bot->Tcc(), 3);
  harness.Step(2);
  EXPECT_EQ(bot->Tcc(), 2);
}

TEST_F(Workers, DeathAndAnger) {
  auto boss = Worker(true);
  auto bot = Worker();
  bot->Death();
  EXPECT_EQ(State(bot), u"Death");
  EXPECT_TRUE(Emojis(bot).empty());
  boss->Angry();
  EXPECT_EQ(State(boss), u"Angry");
  EXPECT_EQ(Emojis(boss), std::vector<eng::String>{u"Angry"});
}

}  // namespace
