#include <gtest/gtest.h>

#include "content/content.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/finders.hpp"
#include "game/game_controller.hpp"
#include "toolkit/scene/host.hpp"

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

}  // namespace
