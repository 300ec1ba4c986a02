#include "content/content.hpp"

#include "content/main_scene.hpp"
#include "content/templates.hpp"
#include "engine/core/enum_table.hpp"
#include "engine/core/scenes.hpp"
#include "game/gc.hpp"

void RegisterContent(const eng::AppOptions& options) {
  RegisterRoomTemplates();
  RegisterDogTemplate();
  RegisterPlantTemplates();
  eng::Scenes::Register(0, u"Main", [options] { BuildMainScene(options); });
}

std::string ContentSummary() {
  return "state=" + eng::ToUtf8(eng::EnumName(Gc::State)) + " level=" + std::to_string(Gc::Level);
}
