/*
 * Fills the shared character list from two sources, characters already in the scene and workers
 * created here. The template must be loaded before the first Create.
 */
#include "game/worker_spawner.hpp"

#include "engine/core/finders.hpp"
#include "engine/core/resources.hpp"
#include "game/bot.hpp"

eng::Ref<Bot> Bs::Create(eng::Vector3 pos, eng::Vector3 rot) {
  auto bot = Ins(botPf, pos, eng::Quaternion::Euler(rot), tf());
  characters.push_back(bot);
  return bot;
}

void Bs::CreateBots(int count) {
  for (int i = 0; i < count; ++i) Create(eng::Vector3::zero, eng::Vector3::zero);
}

void Bs::OnCreate() {
  botPf = eng::Resources::Load<Bot>(u"Main/Bot");
  // Runs before CreateBots, because Create lists its own workers and a later search could add them
  // twice.
  for (auto& character : eng::FindObjectsOfType<Character>()) characters.push_back(std::move(character));
  CreateBots(n);
}
