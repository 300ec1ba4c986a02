#include <gtest/gtest.h>

#include "engine/core/assets.hpp"
#include "tests/content/level_fixture.hpp"

namespace {

// Every load of the game's scene destroys the previous level; what it leaves behind must be freed, handles
// between rooms, doors and workers notwithstanding, and so must the assets the level made for itself.
TEST_F(LevelScene, ReloadingALevelLeavesTheLiveObjectCountsFlat) {
  Load(4);
  harness.Step(30);
  const std::size_t objects = eng::SceneObject::LiveCount();
  const std::size_t components = eng::Component::LiveCount();
  const std::size_t assets = eng::Assets::LiveCount();
  for (int i = 0; i < 100; ++i) {
    eng::Scenes::LoadNow(0);
    harness.Step(30);
    ASSERT_EQ(eng::SceneObject::LiveCount(), objects) << "after load " << i + 1;
    ASSERT_EQ(eng::Component::LiveCount(), components) << "after load " << i + 1;
    ASSERT_EQ(eng::Assets::LiveCount(), assets) << "after load " << i + 1 << ": the level's meshes and materials go with it";
  }
}

}  // namespace
