#include "engine/core/platform.hpp"

namespace eng {

namespace {
struct PlatformState {
  bool editor = false;
  PlatformId id = PlatformId::Android;
  int width = 1280;
  int height = 720;
  bool quit = false;
};
PlatformState state;
}  // namespace

bool Platform::IsEditor() noexcept { return state.editor; }
void Platform::SetEditor(bool editor) noexcept { state.editor = editor; }
PlatformId Platform::Id() noexcept { return state.id; }
void Platform::SetId(PlatformId id) noexcept { state.id = id; }
int Platform::ScreenWidth() noexcept { return state.width; }
int Platform::ScreenHeight() noexcept { return state.height; }
void Platform::SetScreenSize(int width, int height) noexcept {
  state.width = width;
  state.height = height;
}
void Platform::RequestQuit() noexcept { state.quit = true; }
bool Platform::QuitRequested() noexcept { return state.quit; }
void Platform::Reset() noexcept { state = PlatformState{}; }

}  // namespace eng
