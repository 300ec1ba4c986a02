#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "content/content.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/platform.hpp"
#include "game/game_controller.hpp"
#include "toolkit/scene/app_editor.hpp"
#include "toolkit/scene/ext_lyr.hpp"
#include "toolkit/scene/host.hpp"
#include "toolkit/scene/layers.hpp"

namespace {

// Registering the content installs the game's answers to the toolkit at once, before any manager is up.
TEST(ContentRegistration, InstallsTheGamesHostBeforeAnyManager) {
  eng::Harness harness;
  Velmor::Host::Install(nullptr);
  RegisterContent({});
  Gc::State = GameState::Playing;
  EXPECT_EQ(Velmor::Host::Global().State(), GameState::Playing);
  EXPECT_FALSE(eng::FindObjectOfType<Gc>().Present());
  Velmor::Host::Install(nullptr);
}

// The project's layers, by the numbers of the layer constants, are in the engine's table once the content is
// registered, and the editor's list of layers holds them.
TEST(ContentRegistration, NamesTheProjectsLayers) {
  eng::Harness harness;
  RegisterContent({});
  const std::pair<int, std::u16string_view> layers[] = {
      {0, u"Default"}, {1, u"TransparentFX"}, {2, u"Ignore Raycast"}, {3, u"Dog"},   {4, u"Water"},
      {5, u"UI"},      {6, u"Silde"},         {7, u"Door"},           {8, u"Floor"}, {9, u"Wall"}};
  std::vector<eng::String> names;
  for (const auto& [number, name] : layers) {
    EXPECT_EQ(Velmor::ExtLyr::LyrName(number), name) << number;
    EXPECT_EQ(Velmor::ExtLyr::NameLyr(name), number);
    names.emplace_back(name);
  }
  EXPECT_EQ(Velmor::ExtLyr::LyrName(10), u"");
  EXPECT_EQ(Velmor::ExtLyr::NameLm(u"Door"), Velmor::Lm::Door);
  eng::Platform::SetEditor(true);
  EXPECT_EQ(Velmor::A::Layers(), names);
  Velmor::Host::Install(nullptr);
}

}  // namespace
