/*
 * Checks the tags drawn for workers and other targets: icon, arrow and text, on the screen or at
 * its border. In the drawing tests Tag adds a target and runs a frame, the test changes the
 * returned record or the settings, and Draw makes one GUI pass. Drawn then turns what the overlay
 * collected back into rectangles whose count, size and place can be compared. Scaling,
 * registration, the pulse, the ray that reveals hidden tags and Follow are tested by running
 * harness frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/app/harness.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/platform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/overlay.hpp"
#include "engine/ui/gui.hpp"
#include "game/worker_spawner.hpp"
#include "game/character.hpp"
#include "game/game_controller.hpp"
#include "game/hud/name_tags.hpp"
#include "game/toolkit_host.hpp"

namespace {

using eng::Rect;
using eng::Vector2;
using eng::Vector3;

constexpr int W = 800;
constexpr int H = 600;

// A camera at the origin looking along +z, the viewer on it, a tag manager, a worker spawner and a game
// controller that never starts.
class Tags : public ::testing::Test {
 protected:
  Tags() : harness(eng::HarnessOptions{1, W, H, false}) {
    InstallToolkitHost();
    Gc::State = GameState::Playing;
    gc = eng::SceneObject::Create(u"Gc")->AddComponent<Gc>();
    // This has to precede the first frame, or the controller would start.
    gc->SetEnabled(false);
    gc->followType = FollowType::HudPointer;
    bs = eng::SceneObject::Create(u"Bs")->AddComponent<Bs>();
    auto camera = eng::SceneObject::Create(u"Camera");
    camera->SetTag(u"MainCamera");
    camera->AddComponent<eng::Camera>();
    cam = camera->GetTransform();
    manager = eng::SceneObject::Create(u"HWPManager")->AddComponent<HWPManager>();
    manager->LocalPlayer = cam;
    icon = eng::MakeRef<eng::Texture2D>(10, 10);
    arrow = eng::MakeRef<eng::Texture2D>(4, 4);
  }

  // A registered tag at pos; a worker's tag (listed with the spawner) unless bare.
  HWPRecord Tag(Vector3 pos, bool worker = true) {
    auto go = eng::SceneObject::Create(u"Target");
    go->GetTransform()->SetPosition(pos);
    auto hwp = go->AddComponent<HWP>();
    hwp->info->m_Icon = icon;
    hwp->info->arrow.ArrowIcon = arrow;
    // Both are off so that the alpha holds still and no distance text adds to the glyph count.
    hwp->info->isPalpitin = false;
    hwp->info->ShowDistance = false;
    if (worker) {
      auto character = go->AddComponent<Character>();
      hwp->info->character = character;
      bs->characters.push_back(character);
    }
    harness.Step(1);
    return hwp->info;
  }

  // One GUI pass of the manager alone.
  static void Draw() {
    // Drops what earlier passes and harness frames left, so a test can call Draw repeatedly and
    // count just the new batches.
    eng::Overlay::Clear();
    eng::Gui::BeginPass();
    HWPManager::I()->OnGui();
  }
  // The GUI rectangles (y down) drawn with the texture, in order.
  static std::vector<Rect> Drawn(const eng::Ref<eng::Texture2D>& texture) {
    std::vector<Rect> rects;
    for (const eng::OverlayBatch& batch : eng::Overlay::Batches()) {
      if (batch.texture != texture) continue;
      // The box starts inverted, so the first vertex sets all four bounds. A turned arrow yields
      // its enclosing box, which is larger but has the same centre.
      float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
      for (const eng::OverlayVertex& v : batch.vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        // Vertices have y up, so y is flipped with the fixed H: 585 becomes 15. The result holds
        // while the screen is W by H.
        y0 = std::min(y0, static_cast<float>(H) - v.position.y);
        y1 = std::max(y1, static_cast<float>(H) - v.position.y);
      }
      rects.emplace_back(x0, y0, x1 - x0, y1 - y0);
    }
    return rects;
  }
  // This is true for an empty overlay as well, so a test that needs something drawn has to check
  // that separately.
  static bool AllFinite() {
    for (const eng::OverlayBatch& batch : eng::Overlay::Batches())
      for (const eng::OverlayVertex& v : batch.vertices)
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
    return true;
  }

  // Declared first, so that it is built before the references below and destroyed after them.
  eng::Harness harness;
  eng::Ref<Gc> gc;
  eng::Ref<Bs> bs;
  eng::Ref<eng::Transform> cam;
  eng::Ref<HWPManager> manager;
  eng::Ref<eng::Texture2D> icon;
  eng::Ref<eng::Texture2D> arrow;
};

TEST_F(Tags, ModeNoneDrawsNothingWhateverTheRecordsSay) {
  Tag({0, 0, 10});
  Tag({1, 0, -10});
  Tag({0, 0, 10}, false);
  Tag({50, 0, 1}, false);
  Draw();
  // One icon per record, either on the tag or beside its pointer. This shows that the records do
  // draw until the mode changes.
  EXPECT_EQ(Drawn(icon).size(), 4u);
  gc->followType = FollowType::None;
  Draw();
  EXPECT_TRUE(eng::Overlay::Batches().empty());
}

TEST_F(Tags, EachModeDrawsItsOnScreenTagsPointersAndLabels) {
  struct Case {
    FollowType mode;
    bool tag;
    bool pointer;
    bool label;
  };
  const Case cases[] = {{FollowType::Hud, true, false, false},          {FollowType::HudPointer, true, true, true},
                        {FollowType::HudPointerOff, true, true, false},   {FollowType::Follow, false, false, false},
                        {FollowType::FollowPointer, false, true, true},   {FollowType::FollowPointerOff, false, true, false}};
  // One worker ahead, one behind the viewer; the label beside the pointer is the name.
  Tag({0, 0, 10})->text = u"ANN";
  Tag({0, 0.5f, -10})->text = u"BOB";
  for (const Case& c : cases) {
    gc->followType = c.mode;
    Draw();
    // A pointer has an icon of its own beside the arrow, so with one worker ahead and one behind,
    // HudPointer gives two icons and one arrow.
    const std::size_t icons = Drawn(icon).size();
    const std::size_t arrows = Drawn(arrow).size();
    EXPECT_EQ(icons, (c.tag ? 1u : 0u) + (c.pointer ? 1u : 0u)) << eng::ToUtf8(eng::EnumName(c.mode));
    EXPECT_EQ(arrows, c.pointer ? 1u : 0u) << eng::ToUtf8(eng::EnumName(c.mode));
    // Batches that are neither icon nor arrow count as text: the tag's own or the label beside the
    // pointer.
    const std::size_t glyphs = eng::Overlay::Batches().size() - icons - arrows;
    EXPECT_EQ(glyphs > 0, c.tag || c.label) << eng::ToUtf8(eng::EnumName(c.mode));
  }
}

TEST_F(Tags, WorkersGetPointersOnceKillsAndShowFollowLiveReachTheirNumber) {
  for (int i = 1; i <= 5; ++i) Tag({static_cast<float>(i), 0, -10});
  gc->showFollowLive = 3;
  // With five workers and showFollowLive at 3, one kill gives 1 + 3 = 4 and no pointer; two kills
  // give 5, and all five pointers appear together.
  const std::pair<int, std::size_t> cases[] = {{0, 0}, {1, 0}, {2, 5}, {3, 5}};
  for (const auto& [kills, pointers] : cases) {
    Gc::Kills = kills;
    Draw();
    EXPECT_EQ(Drawn(arrow).size(), pointers) << "kills " << kills;
  }
}

TEST_F(Tags, AWorkerNoLongerLiveGetsNeitherTagNorPointer) {
  auto ahead = Tag({0, 0, 10});
  auto behind = Tag({0, 0, -10});
  ahead->character->data.isLive = false;
  behind->character->data.isLive = false;
  Draw();
  EXPECT_TRUE(eng::Overlay::Batches().empty());
}

TEST_F(Tags, IconSizeFollowsTheDistanceRuleAndIsCappedAtMaxSize) {
  struct Case {
    HWPType type;
    float dist;
    int iconSize;
    float maxSize;
    float drawn;
  };
  // A tag at the viewer is not in front of it: "distance 0" is a thousandth.
  const Case cases[] = {{HWPType::Dec, 0.001f, 10, 50, 19}, {HWPType::Dec, 50, 10, 50, 37},
                        {HWPType::Dec, 120, 10, 50, 37},    {HWPType::Inc, 0.001f, 10, 50, 19},
                        {HWPType::Inc, 50, 10, 50, 1},      {HWPType::Inc, 120, 10, 50, 1},
                        {HWPType::None, 30, 1, 1000, 50},   {HWPType::Dec, 0.001f, 64, 50, 50}};
  gc->followType = FollowType::Hud;
  auto info = Tag({0, 0, 1});
  for (const Case& c : cases) {
    info->m_TypeHud = c.type;
    info->m_MaxSize = c.maxSize;
    info->m_Icon = eng::MakeRef<eng::Texture2D>(c.iconSize, c.iconSize);
    // The offset moves the tag's point straight ahead to the distance.
    info->Offset = {0, 0, c.dist - 1};
    Draw();
    const auto rects = Drawn(info->m_Icon);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0].width, c.drawn, 1e-3f) << eng::ToUtf8(eng::EnumName(c.type)) << " at " << c.dist;
    EXPECT_NEAR(rects[0].center().x, W / 2.0f, 1e-3f);
    EXPECT_NEAR(rects[0].center().y, H / 2.0f, 1e-3f);
  }
}

TEST_F(Tags, FarPointsStraightUpAndRightLandOnTheirEdges) {
  struct Case {
    Vector2 far;
    Vector2 edge;
  };
  // The size of 30 keeps the point 15 inside the border. In the last case (800, -100) lies 400
  // right of and 400 above the centre; the top edge is 285 up, so the same slope gives x = 400 +
  // 285 = 685. The first two have no horizontal offset, so their slope cannot be had by dividing
  // by it.
  const Case cases[] = {{{400, -5000}, {400, 15}},  {{400, 5000}, {400, H - 15}}, {{5000, 300}, {W - 15, 300}},
                        {{-5000, 300}, {15, 300}},  {{800, -100}, {685, 15}}};
  for (const Case& c : cases) {
    const Vector2 e = HWPUtility::GetPivot(c.far.x, c.far.y, 30);
    EXPECT_NEAR(e.x, c.edge.x, 1e-2f) << c.far.x << ", " << c.far.y;
    EXPECT_NEAR(e.y, c.edge.y, 1e-2f) << c.far.x << ", " << c.far.y;
  }
  // The centre has no edge: the point itself, not NaN.
  EXPECT_EQ(HWPUtility::GetPivot(400, 300, 30), Vector2(400, 300));
}

TEST_F(Tags, APointerToATargetStraightAboveSitsOnTheTopEdgeTurnedUp) {
  gc->followType = FollowType::HudPointerOff;
  Tag({0, 100, 0.01f});
  Draw();
  const auto arrows = Drawn(arrow);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_NEAR(arrows[0].center().x, W / 2.0f, 0.1f);
  EXPECT_NEAR(arrows[0].center().y, 15, 0.1f);
  // The angle is in degrees from the first point to the second, with y down: up is -90, left is
  // 180, and two equal points give 0.
  EXPECT_FLOAT_EQ(HWPUtility::GetRot(400, 300, 400, 0), -90);
  EXPECT_FLOAT_EQ(HWPUtility::GetRot(400, 300, 0, 300), 180);
  EXPECT_FLOAT_EQ(HWPUtility::GetRot(400, 300, 400, 300), 0);
}

TEST_F(Tags, ResolutionScaleFollowsTheReferenceUnlessAutoScale) {
  struct Case {
    bool autoScale;
    int w, h;
    Vector2 ref;
    float match;
    float scale;
  };
  // At 1600 by 600 the width ratio is 2 and the height ratio 1. Match 0 takes the first, 1 the
  // second, and 0.5 blends them as powers: 2^0.5 * 1^0.5, about 1.414. A match of -3 acts as 0,
  // and a zero reference gives 1.
  const Case cases[] = {{true, 1600, 1200, {800, 600}, 0, 1},  {false, 1600, 1200, {800, 600}, 0, 2},
                        {false, 1600, 600, {800, 600}, 1, 1},  {false, 1600, 600, {800, 600}, 0.5f, std::sqrt(2.0f)},
                        {false, 1600, 1200, {0, 0}, 0, 1},     {false, 1600, 600, {800, 600}, -3, 2}};
  for (const Case& c : cases) {
    eng::Platform::SetScreenSize(c.w, c.h);
    manager->AutoScale = c.autoScale;
    manager->m_ReferenceResolution = c.ref;
    manager->m_MatchWidthOrHeight = c.match;
    // The frame lets the manager take up the new size and settings before the scale is read.
    harness.Step(1);
    EXPECT_NEAR(HWPUtility::RetineAspect(), c.scale, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    const Rect r = HWPUtility::SclRect(Rect(1, 2, 3, 4));
    EXPECT_NEAR(r.height, 4 * c.scale, 1e-4f);
  }
}

TEST_F(Tags, WithoutArrowAnOffScreenTagSticksToTheBorderAndBehindTheViewerIsNotDrawn) {
  gc->followType = FollowType::Hud;
  // Ahead of the viewer but far to the right, so its icon ends up centred 12 inside the right
  // border, at x = 788.
  auto right = Tag({100, 0, 1});
  right->arrow.ShowArrow = false;
  auto behind = Tag({0, 0, -10});
  behind->arrow.ShowArrow = false;
  Draw();
  const auto rects = Drawn(icon);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_NEAR(rects[0].center().x, W - 12.0f, 1e-3f);
  EXPECT_NEAR(rects[0].center().y, H / 2.0f, 1e-3f);
}

TEST_F(Tags, DegenerateScreensAndTargetsPutNoNaNIntoARect) {
  // A target at the camera, seen from a viewer behind it, and one straight behind along the view axis.
  manager->LocalPlayer = eng::SceneObject::Create(u"Viewer")->GetTransform();
  manager->LocalPlayer->SetPosition({0, 0, -5});
  // Well above the two workers here, so the pointer rule is met even with no kills.
  gc->showFollowLive = 10;
  Tag({0, 0, 0});
  Tag({0, 0, -20});
  Tag({0, 0, 0}, false);
  for (const FollowType mode : {FollowType::Hud, FollowType::HudPointer, FollowType::FollowPointer}) {
    gc->followType = mode;
    Draw();
    EXPECT_TRUE(AllFinite()) << eng::ToUtf8(eng::EnumName(mode));
  }
  // A minimised window draws nothing; a zero reference scales by 1.
  eng::Platform::SetScreenSize(0, 0);
  Draw();
  EXPECT_TRUE(eng::Overlay::Batches().empty());
  eng::Platform::SetScreenSize(W, H);
  manager->AutoScale = false;
  manager->m_ReferenceResolution = {0, 0};
  // Tag also runs a frame, so the zero reference is in force before Draw. The target is behind the
  // viewer and therefore needs a pointer.
  Tag({1, 0, -10});
  Draw();
  EXPECT_TRUE(AllFinite());
  EXPECT_FALSE(Drawn(arrow).empty());
}

TEST_F(Tags, ADestroyedTargetIsDroppedAtTheNextGuiPassWithoutLogging) {
  auto gone = Tag({0, 0, 10});
  auto kept = Tag({0, 0, 12});
  // Messages from the setup are dropped, so the last check covers the destruction alone.
  harness.ClearLogs();
  eng::Destroy(gone->m_Target->GetSceneObject());
  harness.Step(2);
  ASSERT_EQ(manager->Huds.size(), 1u);
  EXPECT_EQ(manager->Huds[0], kept);
  EXPECT_TRUE(harness.Logs().empty());
}

TEST_F(Tags, RegistrationShowAndHideNeedAManager) {
  auto dynamic = eng::SceneObject::Create(u"Dynamic")->AddComponent<HWP>();
  // Set before the first frame: such a tag starts hidden and stays so until Show is called.
  dynamic->info->ShowDynamically = true;
  harness.Step(1);
  EXPECT_TRUE(dynamic->info->Hide);
  EXPECT_EQ(dynamic->info->m_Target, dynamic->tf());
  dynamic->Show();
  EXPECT_FALSE(dynamic->info->Hide);
  manager->RemoveHud(dynamic->info);
  EXPECT_EQ(harness.CountLogs(u"Huds list don't contain this hud!"), 0u);
  manager->RemoveHud(dynamic->info);
  EXPECT_EQ(harness.CountLogs(u"Huds list don't contain this hud!"), 1u);

  eng::Destroy(manager->GetSceneObject());
  harness.Step(1);
  auto orphan = eng::SceneObject::Create(u"Orphan")->AddComponent<HWP>();
  harness.Step(1);
  EXPECT_EQ(harness.CountLogs(u"Need have a Hud Manager in scene", eng::LogType::Error), 1u);
  // Without a manager, Hide logs a warning and leaves the record as it was.
  orphan->Hide();
  EXPECT_FALSE(orphan->info->Hide);
  EXPECT_EQ(harness.CountLogs(u"not found", eng::LogType::Warning), 1u);
}

TEST_F(Tags, ThePulseBouncesTheAlphaBetweenZeroAndOne) {
  gc->followType = FollowType::Hud;
  auto info = Tag({0, 0, 10});
  info->isPalpitin = true;
  info->color.a = 1;
  // A frame lasts 1/60 s and the alpha moves by 0.5 a second, so it goes from 1 to about 0.9917.
  // tip is true while the alpha falls and false while it rises; at either end it flips in the same
  // frame that makes the first step back.
  harness.Step(1);
  EXPECT_TRUE(info->tip);
  EXPECT_NEAR(info->color.a, 1 - 0.5f / 60, 1e-5f);
  info->color.a = 0;
  harness.Step(1);
  EXPECT_FALSE(info->tip);
  EXPECT_NEAR(info->color.a, 0.5f / 60, 1e-5f);
}

TEST_F(Tags, TheRayShowsTheDynamicTagItHitsAndHidesOnlyTheLastWhenItHitsNothing) {
  auto Dynamic = [&](Vector3 pos) {
    auto go = eng::SceneObject::Create(u"Dynamic");
    go->GetTransform()->SetPosition(pos);
    go->AddComponent<eng::BoxCollider>();
    auto hwp = go->AddComponent<HWP>();
    hwp->info->ShowDynamically = true;
    return hwp->info;
  };
  auto first = Dynamic({0, 0, 5});
  auto second = Dynamic({10, 0, 5});
  auto eye = eng::SceneObject::Create(u"Eye")->AddComponent<HWPRayHelper>();
  eye->Tp({0, 0, 0});
  harness.Step(2);
  EXPECT_FALSE(first->Hide);
  EXPECT_TRUE(second->Hide);
  eye->Tp({10, 0, 0});
  harness.Step(2);
  EXPECT_FALSE(second->Hide);
  // The ray now hits nothing, which hides the tag it hit last. The first one stays shown, because
  // the ray went from it straight to the second without a miss between.
  eye->Tp({30, 0, 0});
  harness.Step(2);
  EXPECT_TRUE(second->Hide);
  EXPECT_FALSE(first->Hide);
}

TEST_F(Tags, FollowKeepsTheObjectOnItsTarget) {
  auto target = eng::SceneObject::Create(u"Target")->GetTransform();
  auto follow = eng::SceneObject::Create(u"Name")->AddComponent<Follow>();
  follow->followTf = target;
  // The target moves after being linked, so its position has to be read during the frame and not
  // when followTf is set.
  target->SetPosition({3, 4, 5});
  harness.Step(1);
  EXPECT_EQ(follow->Tp(), Vector3(3, 4, 5));
}

}  // namespace
