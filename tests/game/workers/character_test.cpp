/*
 * Uses a Bot to check what characters do with their leaderboard record, their name text and their
 * place under the spawner.
 */
#include "engine/ui/world_text.hpp"
#include "tests/game/workers/worker_fixture.hpp"

namespace {

TEST_F(Workers, CreateNameStoresTheRecord) {
  auto bot = Worker();
  const LeaderBoardData lbd(u"Ann", 3, 4, false, true, eng::Color::red);
  bot->CreateName(lbd);
  EXPECT_EQ(bot->data.name, u"Ann");
  EXPECT_EQ(bot->data.score2, 4.0f);
  EXPECT_EQ(bot->data.col, eng::Color::red);
}

TEST_F(Workers, RemoveNameClearsAFollowingNameOnlyInTheFollowModes) {
  struct Case {
    FollowType type;
    bool cleared;
  };
  const Case cases[] = {{FollowType::None, false},
                        {FollowType::Hud, false},
                        {FollowType::Follow, true},
                        {FollowType::FollowPointer, true},
                        {FollowType::FollowPointerOff, false}};
  auto bot = Worker();
  bot->followTmp = eng::SceneObject::Create(u"Name")->AddComponent<eng::TextMesh>();
  for (const Case& c : cases) {
    gc->followType = c.type;
    // Written anew for each case, because an earlier one may have cleared it.
    bot->followTmp->SetText(u"ANN");
    bot->RemoveName();
    EXPECT_EQ(bot->followTmp->GetText().empty(), c.cleared) << eng::ToUtf8(eng::EnumName(c.type));
  }
  // Without a name text RemoveName has to do nothing, even in a mode that clears names; getting
  // through the call is the whole check.
  bot->followTmp = nullptr;
  gc->followType = FollowType::Follow;
  bot->RemoveName();
}

TEST_F(Workers, InitPutsTheCharacterUnderTheSpawner) {
  auto character = eng::SceneObject::Create(u"Character")->AddComponent<Bot>();
  character->Tp({1, 2, 3});
  character->Init();
  EXPECT_EQ(character->P(), bs->tf());
  // The new parent must not shift the character: its world position stays.
  EXPECT_EQ(character->Tp(), eng::Vector3(1, 2, 3));
}

}  // namespace
