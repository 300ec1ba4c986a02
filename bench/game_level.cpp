// The game: frames of level 14 with 300 dogs in play, headless.
#include <benchmark/benchmark.h>

#include "content/content.hpp"
#include "engine/app/harness.hpp"
#include "engine/core/finders.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/transform.hpp"
#include "game/gc.hpp"
#include "game/ls.hpp"
#include "game/room.hpp"
#include "game/slide.hpp"

namespace {

void LevelFourteenWith300Dogs(benchmark::State& state) {
  eng::Harness harness;
  eng::AppOptions options;
  options.level = 14;
  RegisterContent(options);
  eng::Scenes::LoadNow(0);
  harness.Step(1);
  Gc::I()->Play();
  auto ls = Ls::I();
  ls->dogCrtTm = 0;  // a dog every frame until 300 are in play
  for (const auto& room : eng::FindObjectsOfType<Room>()) room->dogMax = 1000;  // no room explodes
  ls->slide->Init();
  harness.RunUntil([&] { return ls->dogsTf->ChildCount() >= 300; }, 1000);
  ls->slide->isSta = false;
  for (auto _ : state) harness.Step(1);
  state.counters["dogs"] = ls->dogsTf->ChildCount();
}
BENCHMARK(LevelFourteenWith300Dogs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
