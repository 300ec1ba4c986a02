/*
 * Keeps the platform's settings and requests in the core module's state, so these static functions
 * hold nothing themselves. Setters and requests write fields there and the queries read them back;
 * a quit or a pause is only a flag until a caller looks at it.
 */
#include "engine/core/platform.hpp"

#include "engine/core/core_state.hpp"

namespace eng {

using detail::CoreState;
using detail::ModuleState;

bool Platform::IsEditor() noexcept { return ModuleState<CoreState>().platform.editor; }
void Platform::SetEditor(bool editor) noexcept { ModuleState<CoreState>().platform.editor = editor; }
PlatformId Platform::Id() noexcept { return ModuleState<CoreState>().platform.id; }
void Platform::SetId(PlatformId id) noexcept { ModuleState<CoreState>().platform.id = id; }
int Platform::ScreenWidth() noexcept { return ModuleState<CoreState>().platform.width; }
int Platform::ScreenHeight() noexcept { return ModuleState<CoreState>().platform.height; }
void Platform::SetScreenSize(int width, int height) noexcept {
  ModuleState<CoreState>().platform.width = width;
  ModuleState<CoreState>().platform.height = height;
}
void Platform::RequestQuit() noexcept { ModuleState<CoreState>().platform.quit = true; }
void Platform::RequestQuit(int exitCode) noexcept {
  auto& platform = ModuleState<CoreState>().platform;
  platform.quit = true;
  // RequestQuit(0), then 3, then 5 leaves 3: a 0 neither sets a code nor blocks a later one.
  if (platform.exitCode == 0) platform.exitCode = exitCode;
}
bool Platform::QuitRequested() noexcept { return ModuleState<CoreState>().platform.quit; }
int Platform::ExitCode() noexcept { return ModuleState<CoreState>().platform.exitCode; }
void Platform::RequestPause() noexcept {
  auto& platform = ModuleState<CoreState>().platform;
  if (platform.editor) platform.paused = true;
}
bool Platform::IsPaused() noexcept { return ModuleState<CoreState>().platform.paused; }
void Platform::Resume() noexcept { ModuleState<CoreState>().platform.paused = false; }
// Replaces every field at once, so a pending quit, its exit code and the editor flag do not carry
// over.
void Platform::Reset() noexcept { ModuleState<CoreState>().platform = detail::PlatformState{}; }

}  // namespace eng
