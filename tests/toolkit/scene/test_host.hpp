/*
 * Stands in for the host in tests: TestHost answers queries from public fields and logs animation
 * requests in played, and HostForTest ties its installation to a scope.
 */
#pragma once
// A host whose answers the test sets and whose keyframe player records what it is asked to play; installed while
// the HostForTest lives, the defaults again after.
#include <memory>
#include <vector>

#include "toolkit/scene/host.hpp"

namespace testhost {

struct Played {
  eng::Ref<eng::SceneObject> go;
  std::vector<Velmor::Fo> lis;
  bool isSmt;
  eng::String word;
};

class TestHost : public Velmor::Host {
 public:
  GameState state = GameState::Starting;
  bool isVib = true;
  eng::Ref<eng::Transform> gcTf;
  eng::Ref<eng::Transform> hudTf;
  std::vector<Played> played;

  GameState State() const override { return state; }
  bool IsVib() const override { return isVib; }
  eng::Ref<eng::Transform> GcTf() const override { return gcTf; }
  eng::Ref<eng::Transform> HudTf() const override { return hudTf; }
  // Without a text to show, word is recorded as empty.
  void Anim(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt) override {
    played.push_back({go, std::move(lis), isSmt, {}});
  }
  // The last flag is not recorded, so it cannot be checked through played.
  void AnimTxtDst(const eng::Ref<eng::SceneObject>& go, std::vector<Velmor::Fo> lis, bool isSmt, eng::String word,
                  bool) override {
    played.push_back({go, std::move(lis), isSmt, std::move(word)});
  }
};

class HostForTest {
 public:
  HostForTest() {
    auto installed = std::make_unique<TestHost>();
    // The pointer is taken before ownership moves to Host, and it is valid only while this host
    // stays installed.
    host = installed.get();
    Velmor::Host::Install(std::move(installed));
  }
  ~HostForTest() { Velmor::Host::Install(nullptr); }
  // A copy's destructor would uninstall the host while the original still pointed to it.
  HostForTest(const HostForTest&) = delete;
  HostForTest& operator=(const HostForTest&) = delete;
  TestHost* operator->() const { return host; }

 private:
  TestHost* host;
};

}  // namespace testhost
