/*
 * Keeps the one installed Host and defines the default answers of the base class. Installed owns
 * the instance, Global returns a reference to it, and Install replaces it and destroys the
 * previous one. A reference kept from Global is therefore invalid after the next Install.
 */
#include "toolkit/scene/host.hpp"

#include <utility>

namespace Velmor {

namespace {

// A function-local static is built on first use, so Global works even during static
// initialisation.
std::unique_ptr<Host>& Installed() {
  static std::unique_ptr<Host> host = std::make_unique<Host>();
  return host;
}

// The co_return makes this a coroutine, which ends without yielding.
eng::Sequence Nothing() { co_return; }

}  // namespace

Host& Host::Global() { return *Installed(); }

void Host::Install(std::unique_ptr<Host> host) { Installed() = host ? std::move(host) : std::make_unique<Host>(); }

GameState Host::State() const { return GameState::Starting; }
bool Host::IsVib() const { return true; }
eng::Ref<eng::Transform> Host::GcTf() const { return {}; }
eng::Ref<eng::Transform> Host::HudTf() const { return {}; }

void Host::Anim(const eng::Ref<eng::SceneObject>&, std::vector<Fo>, bool) {}
eng::Sequence Host::AnimCor(const eng::Ref<eng::SceneObject>&, std::vector<Fo>, bool) { return Nothing(); }
void Host::AnimTxtDst(const eng::Ref<eng::SceneObject>&, std::vector<Fo>, bool, eng::String, bool) {}
eng::Sequence Host::AnimTxtDstCor(const eng::Ref<eng::SceneObject>&, std::vector<Fo>, bool, eng::String, bool) {
  return Nothing();
}

void Host::VarTimeSet(VarTimeField, float) {}

WallTuning Host::Wall() const {
  // Static because WallTuning holds its curves by reference; a plain local would dangle once Wall
  // returns.
  static const eng::AnimationCurve flat;
  return {{1, 1, 1}, 0.0f, flat, flat};
}

}  // namespace Velmor
