/*
 * Checks the two ways a spawner gets its characters: Create places a worker under it and lists it,
 * and activation lists those already in the scene, then creates n more at the origin.
 */
#include "engine/core/finders.hpp"
#include "tests/game/workers/worker_fixture.hpp"

namespace {

TEST_F(Workers, CreatePlacesAndListsAWorker) {
  auto bot = bs->Create({1, 0, 2}, {0, 90, 0});
  EXPECT_EQ(bot->P(), bs->tf());
  EXPECT_EQ(bot->Tp(), eng::Vector3(1, 0, 2));
  EXPECT_EQ(bot->Tr(), eng::Quaternion::Euler(0, 90, 0));
  ASSERT_EQ(bs->characters.size(), 1u);
  EXPECT_EQ(bs->characters[0].Raw(), bot.Raw());
}

TEST_F(Workers, ASpawnerCollectsTheSceneCharactersAndCreatesItsExtraWorkers) {
  auto lone = Worker();
  auto object = eng::SceneObject::Create(u"Bs2");
  // Inactive until n is set, so that the spawner wakes with n = 2.
  object->SetActive(false);
  auto spawner = object->AddComponent<Bs>();
  spawner->n = 2;
  object->SetActive(true);
  ASSERT_EQ(spawner->characters.size(), 3u);
  EXPECT_EQ(spawner->characters[0].Raw(), lone.Raw());
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(spawner->characters[static_cast<std::size_t>(i)]->P(), spawner->tf());
    EXPECT_EQ(spawner->characters[static_cast<std::size_t>(i)]->Tp(), eng::Vector3::zero);
  }
}

}  // namespace
