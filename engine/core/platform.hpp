#pragma once
// Platform queries: editor flag, platform, screen size, quit request, the editor's pause. The window or harness
// sets them.

namespace eng {

enum class PlatformId { Android, Desktop };

class Platform {
 public:
  static bool IsEditor() noexcept;
  static void SetEditor(bool editor) noexcept;
  // Android unless set otherwise.
  static PlatformId Id() noexcept;
  static void SetId(PlatformId id) noexcept;
  // Pixels; 1280 x 720 until the window or harness sets it.
  static int ScreenWidth() noexcept;
  static int ScreenHeight() noexcept;
  static void SetScreenSize(int width, int height) noexcept;
  // The game asks to quit; the window loop reads it. A code other than 0 is the program's exit code; the first
  // such code stays.
  static void RequestQuit() noexcept;
  static void RequestQuit(int exitCode) noexcept;
  static bool QuitRequested() noexcept;
  static int ExitCode() noexcept;
  // The editor's pause: asked for by the game, it holds in editor mode only (elsewhere the request does nothing)
  // until Resume. While it holds the window loop stops the game's time.
  static void RequestPause() noexcept;
  static bool IsPaused() noexcept;
  static void Resume() noexcept;
  static void Reset() noexcept;
};

}  // namespace eng
