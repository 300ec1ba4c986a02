// Engine core: one frame over 1 000 behaviours and 10 000 transforms, and instancing a 100-object template.
// The context line and the frame's ref_bytes counter give sizeof(Ref<T>).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/work_check.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/destroy.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"

namespace {

// The lambda runs during static initialization, before main, so the line is registered by the time
// the benchmark library prints its context. Nothing reads the variable, hence maybe_unused.
[[maybe_unused]] const bool refContext = [] {
  benchmark::AddCustomContext("sizeof(Ref<T>)", std::to_string(sizeof(eng::Ref<eng::Transform>)) + " bytes");
  return true;
}();

// Turns its object a little each frame and reads a world position below it.
class Spinner : public eng::Behaviour {
 public:
  void OnFrame() override {
    transform->Rotate({0.0f, 1.0f, 0.0f});
    sum += leaf->Position().x;
    ++calls;
  }
  // Shared by all spinners, so BM_Frame zeroes it just before the one step whose calls it checks.
  static inline int calls = 0;  // per-frame calls of every spinner
  eng::Ref<eng::Transform> transform;
  eng::Ref<eng::Transform> leaf;
  float sum = 0.0f;
};

// 100 roots, each with 9 children holding 10 grandchildren: 10 000 transforms. Every root and every child
// carries a spinner: 1 000 behaviours.
void BuildScene() {
  for (int r = 0; r < 100; ++r) {
    auto root = eng::SceneObject::Create(u"root");
    root->GetTransform()->SetPosition({static_cast<float>(r), 0.0f, 0.0f});
    std::vector<eng::Ref<eng::Transform>> spinners{root->GetTransform()};
    // All ten spinners of a root read the same leaf, the one made last (c = 8, g = 9). It is known
    // only once the tree is complete, so the spinners are added after the loops.
    eng::Ref<eng::Transform> lastLeaf;
    for (int c = 0; c < 9; ++c) {
      auto child = eng::SceneObject::Create(u"child");
      child->GetTransform()->SetParent(root->GetTransform(), false);
      child->GetTransform()->SetLocalPosition({0.0f, 1.0f, static_cast<float>(c)});
      spinners.push_back(child->GetTransform());
      for (int g = 0; g < 10; ++g) {
        auto leaf = eng::SceneObject::Create(u"leaf");
        leaf->GetTransform()->SetParent(child->GetTransform(), false);
        leaf->GetTransform()->SetLocalPosition({static_cast<float>(g), 0.0f, 0.0f});
        lastLeaf = leaf->GetTransform();
      }
    }
    for (const auto& t : spinners) {
      auto spinner = t->GetSceneObject()->AddComponent<Spinner>();
      spinner->transform = t;
      spinner->leaf = lastLeaf;
    }
  }
}

// The library may call this several times with growing iteration counts, so each call resets the
// engine, builds its own scene and resets it again at the end.
void BM_Frame(benchmark::State& state) {
  eng::Engine::Reset();
  eng::Log::SetEcho(false);
  BuildScene();
  Spinner::calls = 0;
  eng::Engine::Step(1.0f / 60.0f);
  // One untimed step has already run here. If the scene does not have the expected size, the timed
  // loop is skipped, so no time is reported for a smaller amount of work.
  if (benchwork::Counts(state, "transforms", static_cast<double>(eng::SceneObject::LiveCount()), 10000) &&
      benchwork::Counts(state, "behaviours run in a frame", Spinner::calls, 1000)) {
    for (auto _ : state) eng::Engine::Step(1.0f / 60.0f);
  }
  state.counters["ref_bytes"] = static_cast<double>(sizeof(eng::Ref<eng::Transform>));
  eng::Engine::Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

class Part : public eng::Behaviour {
 public:
  int value = 1;
};

// A root with 9 children of 10 grandchildren each: 100 objects, each with one behaviour.
eng::Ref<eng::SceneObject> BuildTemplate() {
  auto root = eng::SceneObject::Create(u"template");
  root->AddComponent<Part>();
  for (int c = 0; c < 9; ++c) {
    auto child = eng::SceneObject::Create(u"child");
    child->GetTransform()->SetParent(root->GetTransform(), false);
    child->AddComponent<Part>();
    for (int g = 0; g < 10; ++g) {
      auto leaf = eng::SceneObject::Create(u"leaf");
      leaf->GetTransform()->SetParent(child->GetTransform(), false);
      leaf->AddComponent<Part>();
    }
  }
  return root;
}

// Times only the cloning. A trial copy is made and counted first, then each pass makes one copy
// under the same parent and removes it off the clock.
void BM_Instantiate100(benchmark::State& state) {
  eng::Engine::Reset();
  eng::Log::SetEcho(false);
  eng::Resources::AddTemplate(u"Bench/Template", BuildTemplate);
  const auto original = eng::Resources::Load<eng::SceneObject>(u"Bench/Template");
  const auto parent = eng::SceneObject::Create(u"parent")->GetTransform();
  const std::size_t before = eng::SceneObject::LiveCount();
  eng::Destroy(eng::Instantiate(original, {1.0f, 2.0f, 3.0f}, eng::Quaternion::identity, parent));
  // Read after Destroy but before the next Step: the check expects 100, so it relies on destroyed
  // objects still being counted until a step runs. Moving the Step above this line would break the
  // count.
  const auto made = static_cast<double>(eng::SceneObject::LiveCount() - before);
  eng::Engine::Step(0.0f);
  if (benchwork::Counts(state, "objects instantiated", made, 100)) {
    for (auto _ : state) {
      auto copy = eng::Instantiate(original, {1.0f, 2.0f, 3.0f}, eng::Quaternion::identity, parent);
      benchmark::DoNotOptimize(copy.Raw());
      // Destroying the copy and the step that follows stay out of the measured time. Without them
      // the copies would pile up under the parent and later passes would run in an ever larger
      // scene.
      state.PauseTiming();
      eng::Destroy(copy);
      eng::Engine::Step(0.0f);
      state.ResumeTiming();
    }
  }
  eng::Engine::Reset();
}
BENCHMARK(BM_Instantiate100)->Unit(benchmark::kMicrosecond);

}  // namespace
