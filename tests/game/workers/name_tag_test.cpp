/*
 * Checks how a worker's name reaches the screen in the different follow modes. Each test sets the
 * mode on the game controller before it makes a worker, calls CreateName with one shared record,
 * then RemoveName, and looks at the tag or the following text after both. The HUD modes write into
 * the worker's tag record, the follow modes into a text object placed under the game controller,
 * and mode None into neither.
 */
#include "content/overlay_scene.hpp"
#include "engine/ui/world_text.hpp"
#include "game/hud/name_tags.hpp"
#include "tests/game/workers/worker_fixture.hpp"

namespace {

// Workers whose template carries a tag, with a tag manager and the following-name template.
class NameTags : public Workers {
 protected:
  NameTags() {
    RegisterFollowNameTemplate();
    manager = eng::SceneObject::Create(u"HWPManager")->AddComponent<HWPManager>();
  }
  const LeaderBoardData ann{u"Ann", 0, 0, false, true, eng::Color::red};
  eng::Ref<HWPManager> manager;
};

TEST_F(NameTags, InTheHudModesTheTagTakesTheNameColourAndSizes) {
  for (const bool upper : {false, true}) {
    gc->followType = FollowType::HudPointer;
    gc->isNameUppercase = upper;
    auto bot = Worker();
    bot->CreateName(ann);
    ASSERT_TRUE(bot->hwp.Present());
    // Held by reference, so the checks after RemoveName read the same record and not a copy.
    const HWPInfo& info = *bot->hwp->info;
    EXPECT_EQ(info.text, upper ? u"ANN" : u"Ann");
    EXPECT_EQ(info.color, eng::Color::red);
    EXPECT_EQ(info.character, bot);
    // 6% of the 540-pixel screen.
    EXPECT_FLOAT_EQ(info.arrow.size, 32.4f);
    // The size 32.4 arrives here as the whole number 32, while the offset below uses the unrounded
    // size: -1.6 * 32.4 = -51.84.
    EXPECT_EQ(manager->TextStyle.fontSize, 32);
    EXPECT_FLOAT_EQ(manager->TextStyle.contentOffset.y, -1.6f * 32.4f);
    EXPECT_TRUE(bot->followTmp.IsNull());
    bot->RemoveName();
    EXPECT_TRUE(info.text.empty());
    EXPECT_EQ(info.arrow.size, 0);
  }
}

TEST_F(NameTags, ModeNoneOnlyStoresTheRecord) {
  gc->followType = FollowType::None;
  auto bot = Worker();
  bot->CreateName(ann);
  EXPECT_EQ(bot->data.name, u"Ann");
  EXPECT_TRUE(bot->GetComponent<HWP>()->info->text.empty());
  EXPECT_TRUE(bot->followTmp.IsNull());
  // A planted text shows that RemoveName, too, leaves the tag alone in this mode.
  bot->GetComponent<HWP>()->info->text = u"KEPT";
  bot->RemoveName();
  EXPECT_EQ(bot->GetComponent<HWP>()->info->text, u"KEPT");
}

TEST_F(NameTags, TheFollowModesHangAFollowingNameUnderTheGameController) {
  gc->followType = FollowType::FollowPointer;
  gc->isNameUppercase = true;
  auto bot = Worker();
  bot->CreateName(ann);
  ASSERT_TRUE(bot->followTmp.Present());
  EXPECT_EQ(bot->followTmp->GetText(), u"ANN");
  EXPECT_EQ(bot->followTmp->GetColor(), eng::Color::red);
  const auto name = bot->followTmp->GetTransform()->Parent();
  EXPECT_EQ(name->Parent(), gc->tf());
  bot->Tp({7, 0, 3});
  // The name takes over the worker's new position during a frame, so one step must pass before the
  // check.
  harness.Step(1);
  EXPECT_EQ(name->Position(), eng::Vector3(7, 0, 3));
  bot->RemoveName();
  EXPECT_TRUE(bot->followTmp->GetText().empty());
}

}  // namespace
