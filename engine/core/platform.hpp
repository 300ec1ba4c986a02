#pragma once
// Platform queries: editor flag, platform, screen size, quit request. The window or harness sets them.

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
  // The game asks to quit; the window loop reads it.
  static void RequestQuit() noexcept;
  static bool QuitRequested() noexcept;
  static void Reset() noexcept;
};

}  // namespace eng
