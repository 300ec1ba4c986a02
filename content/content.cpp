#include "content/content.hpp"

#include <memory>

#include "content/catalogue_standins.hpp"
#include "content/main_scene.hpp"
#include "content/project_layers.hpp"
#include "content/rating_text_template.hpp"
#include "content/templates.hpp"
#include "content/worker_templates.hpp"
#include "engine/core/enum_table.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "game/game_controller.hpp"
#include "game/level_builder.hpp"
#include "game/toolkit_host.hpp"

void RegisterContent(const eng::AppOptions& options) {
  RegisterProjectLayers();
  RegisterRoomTemplates();
  RegisterDogTemplate();
  RegisterPlantTemplates();
  RegisterBotTemplate();
  RegisterEmojiContent();
  RegisterRatingTextTemplate();
  RegisterCatalogueStandIns();
  // Once for the run: the game's answers to the toolkit.
  InstallToolkitHost();
  // --level is where the run starts: the first scene's level builder plays it, every later one the level the run
  // has reached.
  auto started = std::make_shared<bool>(false);
  eng::Scenes::Register(0, u"Main", [options, started] {
    eng::AppOptions build = options;
    if (build.level && *started) build.level = Gc::Level;
    *started = true;
    BuildMainScene(build);
  });
}

namespace {

// The level to play next. Until the first frame the level builder has not settled it: it is the one it is to play,
// and before the scene is built, the one the start names.
int NextLevel(const eng::AppOptions& options) {
  if (eng::Time::FrameCount() > 0) return Gc::Level;
  const eng::Ref<Ls> builder = eng::FindObjectOfType<Ls>();
  return builder ? builder->StartLvl() : Ls::StartLvl(options.level);
}

}  // namespace

std::string ContentSummary(const eng::AppOptions& options) {
  return "state=" + eng::ToUtf8(eng::EnumName(Gc::State)) + " level=" + std::to_string(NextLevel(options)) +
         " completed=" + std::to_string(Gc::LevelsCompleted) + " over=" + std::to_string(Gc::LevelsLost);
}
