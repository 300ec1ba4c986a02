#pragma once
// The bridge between the scene and a backend. The render module's init adds the frame loop's render hook,
// which advances animators, trails and particle systems. DrawFrame (the app calls it after each Engine::Step,
// so after the GUI pass) gathers the scene, has the backend draw it with the overlay, writes a requested
// screenshot, then clears the overlay and expires debug lines. After Engine::Reset the backend is the null one
// where the backends module is linked (engine/backends/default_backends.hpp), else none: then nothing is drawn.
#include <filesystem>
#include <memory>

#include "engine/render/render_backend.hpp"

namespace eng {

class RenderSystem {
 public:
  // Replaces the backend; null leaves none.
  static void SetBackend(std::unique_ptr<RenderBackend> backend);
  // Raises InvalidOperation while there is none.
  static RenderBackend& Backend();

  static RenderFrame Gather();
  static void DrawFrame();
  // Ends a frame that nobody sees as DrawFrame ends one, without gathering or drawing.
  static void DiscardFrame();

  // Advances the animated components by one frame (what the render hook runs).
  static void AdvanceAnimated();
};

// Screen capture: the next DrawFrame writes the frame as a PNG file (superSize scales it by an integer
// factor); a file that cannot be written is logged as an error, and Failed tells so. ReadScreen gives the pixels of
// the last frame drawn.
class ScreenCapture {
 public:
  static void CaptureScreenshot(std::filesystem::path path, int superSize = 1);
  static bool Pending() noexcept;
  // Whether the last capture drawn was not saved.
  static bool Failed() noexcept;
  static bool ReadScreen(std::vector<Color32>& pixels, int& width, int& height);
};

}  // namespace eng
