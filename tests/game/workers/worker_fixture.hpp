#pragma once
// Workers in bare rooms: the level builder's tuning, the spawner, the camera manager, the HUD controller with a
// level bar, and a game controller that never starts (the tests set the state).
#include <gtest/gtest.h>

#include "content/worker_templates.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture2d.hpp"
#include "engine/ui/image.hpp"
#include "game/bot.hpp"
#include "game/worker_spawner.hpp"
#include "game/camera_manager.hpp"
#include "game/game_controller.hpp"
#include "game/hud/hud_controller.hpp"
#include "game/level_builder.hpp"
#include "game/room.hpp"
#include "game/toolkit_host.hpp"

class Workers : public ::testing::Test {
 protected:
  Workers() {
    InstallToolkitHost();
    RegisterBotTemplate();
    RegisterEmojiContent();
    Gc::State = GameState::Playing;
    Gc::Level = 3;
    gc = eng::SceneObject::Create(u"Gc")->AddComponent<Gc>();
    gc->SetEnabled(false);
    ls = eng::SceneObject::Create(u"Ls")->AddComponent<Ls>();
    ls->botDefC = {0.5f, 0.5f, 0.5f, 1};
    ls->botHappyC = {1, 0.8f, 0, 1};
    ls->botHappy2C = {0, 1, 0, 1};
    bs = eng::SceneObject::Create(u"Bs")->AddComponent<Bs>();
    auto camera = eng::SceneObject::Create(u"Cm");
    camera->GetTransform()->SetEulerAngles({55, 10, 0});
    cm = camera->AddComponent<Cm>();
    cm->followTf = ls->tf();
    auto cc = Cc::I();
    auto bar = eng::SceneObject::Create(u"LevelBar");
    cc->levelBar = bar->AddComponent<LevelBar>();
    cc->levelBar->scrImg = eng::SceneObject::Create(u"Score")->AddComponent<eng::Image>();
  }

  // A worker (or boss) in a new room that holds ten dogs; listed with the level builder.
  eng::Ref<Bot> Worker(bool isBoss = false, bool isPc = false) {
    auto room = eng::SceneObject::Create(u"Room")->AddComponent<Room>();
    room->dogMax = 10;
    auto bot = bs->Create({4.0f * static_cast<float>(ls->bots.size() + ls->bosses.size()), 0, 0}, {0, 180, 0});
    bot->Upd(isBoss, isPc, room);
    (isBoss ? ls->bosses : ls->bots).push_back(bot);
    return bot;
  }
  static void Fill(const eng::Ref<Bot>& bot, int dogs) { bot->room->dogCnt = dogs; }
  static eng::String State(const eng::Ref<Bot>& bot) { return bot->an->GetCurrentStateInfo().name; }
  float Bar() const { return Cc::I()->levelBar->scrImg->FillAmount(); }
  // The texture names of the emoji showing over the worker (its children after the model and the desk).
  static std::vector<eng::String> Emojis(const eng::Ref<Bot>& bot) {
    std::vector<eng::String> names;
    for (int i = 2; i < bot->Tcc(); ++i) {
      const auto face = bot->tf()->GetChild(i)->GetChild(0);
      names.push_back(face->GetComponent<eng::MeshRenderer>()->GetMaterial()->MainTexture()->Name());
    }
    return names;
  }

  eng::Harness harness;
  eng::Ref<Gc> gc;
  eng::Ref<Ls> ls;
  eng::Ref<Bs> bs;
  eng::Ref<Cm> cm;
};
