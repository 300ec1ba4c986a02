/*
 * Checks which name displays appear in each follow mode: icons drawn by the tag manager, or names
 * that follow the characters. The fixture loads level 1, sets the mode if one is given, and runs
 * two frames; Icons then draws a single GUI pass and counts its batches. One test covers the
 * scene's default mode, and a parameterised one covers the other listed modes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "content/content.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/scenes.hpp"
#include "engine/render/overlay.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/world_text.hpp"
#include "game/bot.hpp"
#include "game/worker_spawner.hpp"
#include "game/game_controller.hpp"
#include "game/hud/name_tags.hpp"

namespace {

// Level 1 of scene 0, its name tags in one follow mode from the level's start.
class TagModes : public ::testing::TestWithParam<FollowType> {
 protected:
  // An empty mode leaves the scene's own setting alone, which the default test relies on.
  void Load(std::optional<FollowType> mode) {
    eng::AppOptions options;
    options.level = 1;
    options.headless = true;
    RegisterContent(options);
    eng::Scenes::LoadNow(0);
    // This has to come after the load, which brings the controller in, and before the first step,
    // so that no frame runs in the default mode.
    if (mode) Gc::I()->followType = *mode;
    harness.Step(2);
  }
  // The tag icons drawn by one GUI pass of the manager.
  static std::size_t Icons(const eng::Ref<eng::Texture2D>& icon) {
    // Batches left by the earlier frames would be counted too, so the overlay is emptied before
    // the manager draws.
    eng::Overlay::Clear();
    eng::Gui::BeginPass();
    HWPManager::I()->OnGui();
    std::size_t n = 0;
    // Counts batches that use the icon's texture. The tests expect one batch per visible tag, with
    // all workers sharing one icon.
    for (const eng::OverlayBatch& batch : eng::Overlay::Batches()) n += batch.texture == icon ? 1 : 0;
    return n;
  }

  eng::Harness harness;
};

// A plain test on a parameterised fixture has no parameter, so GetParam must not be called here.
TEST_F(TagModes, TheGameSceneTagsEveryWorkerAndDrawsNoneByDefault) {
  Load(std::nullopt);
  EXPECT_EQ(Gc::I()->followType, FollowType::None);
  const auto tags = eng::FindObjectsOfType<HWP>();
  EXPECT_EQ(tags.size(), eng::FindObjectsOfType<Bot>().size());
  EXPECT_EQ(HWPManager::I()->Huds.size(), tags.size());
  EXPECT_EQ(HWPManager::I()->LocalPlayer, eng::Camera::Main()->GetTransform());
  EXPECT_EQ(Icons(tags.at(0)->info->m_Icon), 0u);
  EXPECT_TRUE(eng::FindObjectsOfType<Follow>().empty());
}

TEST_P(TagModes, EachModeShowsItsTagsAndFollowingNames) {
  const FollowType mode = GetParam();
  Load(mode);
  const auto bots = eng::FindObjectsOfType<Bot>();
  ASSERT_FALSE(bots.empty());
  // FollowPointerOff is in neither group, so that mode must show neither icons nor following
  // names.
  const bool hud = mode == FollowType::Hud || mode == FollowType::HudPointer || mode == FollowType::HudPointerOff;
  const bool follow = mode == FollowType::Follow || mode == FollowType::FollowPointer;
  // Every worker stands in view: on-screen tags in the HUD modes, no edge pointers.
  EXPECT_EQ(Icons(bots[0]->hwp->info->m_Icon), hud ? bots.size() : 0u);
  for (const auto& bot : bots) {
    EXPECT_EQ(bot->hwp->info->text, bot->data.name);
    EXPECT_EQ(bot->followTmp.Present(), follow);
    if (follow) {
      EXPECT_EQ(bot->followTmp->GetText(), bot->data.name);
    }
  }
  // The tap player is a character too and gets its following name.
  EXPECT_EQ(eng::FindObjectsOfType<Follow>().size(), follow ? Bs::I()->characters.size() : 0u);
}

// The enum's name becomes the test's suffix, so a failure names its mode. None is left out because
// the default test covers it.
INSTANTIATE_TEST_SUITE_P(Modes, TagModes,
                         ::testing::Values(FollowType::Hud, FollowType::HudPointer, FollowType::HudPointerOff,
                                           FollowType::Follow, FollowType::FollowPointer,
                                           FollowType::FollowPointerOff),
                         [](const auto& info) { return eng::ToUtf8(eng::EnumName(info.param)); });

}  // namespace
