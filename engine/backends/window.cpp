#include "engine/backends/window.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/backends/display_watch.hpp"
#include "engine/backends/gl_backend.hpp"
#include "engine/backends/null_backend.hpp"
#include "engine/backends/quit_grace.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"

// Last: Xlib's macros (None, Status) would clash with our names.
#include <SDL2/SDL_syswm.h>

namespace eng {
namespace {

// The render system draws through the window's backend, which the window owns: a run that ends on a lost window
// lets the render system go without a word to the GL driver.
class DrawnByTheWindow final : public RenderBackend {
 public:
  explicit DrawnByTheWindow(GlBackend& backend) : backend_(backend) {}
  void Draw(const RenderFrame& frame, const std::vector<OverlayBatch>& overlay) override {
    backend_.Draw(frame, overlay);
  }
  bool ReadPixels(std::vector<Color32>& pixels, int& width, int& height) override {
    return backend_.ReadPixels(pixels, width, height);
  }

 private:
  GlBackend& backend_;
};

// Watches window's X window on the connection SDL made for it; a window on another window system is not watched.
void WatchSdlWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    WatchWindow(info.info.x11.display, info.info.x11.window);
  else
    StopWatchingWindow();
}

// The window manager's frame around the window, in screen units.
struct Frame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool Known() const { return top || left || bottom || right; }
};

// The frame as the window system reports it; before the window manager has framed the window an X11 window
// reads no frame, and where the query is not supported a title bar is assumed.
Frame ReadFrame(SDL_Window* window) {
  Frame frame;
  constexpr int titleBar = 40;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
    frame = Frame{titleBar, 0, 0, 0};
  return frame;
}

// Sizes the window to the largest view of the game's aspect, up to its full size, that fits the usable area of
// its display together with the frame, and centres window and frame there.
void FitToDisplay(SDL_Window* window, const Frame& frame) {
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  const int roomWidth = usable.w - frame.left - frame.right;
  const int roomHeight = usable.h - frame.top - frame.bottom;
  const ViewBox size = FitView(std::min(roomWidth, viewAspectWidth), std::min(roomHeight, viewAspectHeight));
  SDL_SetWindowSize(window, size.width, size.height);
  SDL_SetWindowPosition(window, usable.x + frame.left + (roomWidth - size.width) / 2,
                        usable.y + frame.top + (roomHeight - size.height) / 2);
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  const auto text = [](int n) { return std::to_string(n); };
  Log::Info("window: " + text(size.width) + " x " + text(size.height) + " in a usable area of " + text(usable.w) +
            " x " + text(usable.h) + " at " + text(usable.x) + ", " + text(usable.y) + "; placed at " + text(x) +
            ", " + text(y) + " in a frame of " + text(frame.top) + ", " + text(frame.left) + ", " +
            text(frame.bottom) + ", " + text(frame.right) + " (top, left, bottom, right)");
}

}  // namespace

Window::Window(std::unique_ptr<GlContext> context) : context_(std::move(context)) {}

std::unique_ptr<Window> Window::Open(std::unique_ptr<SdlVideo> video, std::string& error, const char* title) {
  std::unique_ptr<Window> window;
  {
    const DisplayWait making;
    WatchWindowBeingMade();
    auto context = GlContext::CreateWindowed(std::move(video), title, viewAspectWidth, viewAspectHeight, error);
    if (!context) {
      StopWatchingWindow();
      return nullptr;
    }
    SDL_Window* shown = context->Window();
    WatchSdlWindow(shown);
    if (!context->MakeCurrent(error)) {
      // A window destroyed meanwhile is a lost window, not a display that cannot give the context.
      EnsureWindowExists();
      StopWatchingWindow();
      return nullptr;
    }
    window.reset(new Window(std::move(context)));
    SDL_SetWindowMinimumSize(shown, smallestViewWidth, smallestViewHeight);
    const Frame frame = ReadFrame(shown);
    FitToDisplay(shown, frame);
    SDL_ShowWindow(shown);
    WatchShownWindow();
    window->frameFitted_ = frame.Known();
    window->FitViewToWindow();
  }
  // The backend's shaders are the driver's own work, not a wait on the display.
  window->DrawWithOwnBackend();
  return window;
}

void Window::FitViewToWindow() {
  int w = 0;
  int h = 0;
  context_->DrawableSize(w, h);
  int unitsWide = 0;
  int unitsHigh = 0;
  SDL_GetWindowSize(context_->Window(), &unitsWide, &unitsHigh);
  const ViewBox pixels = FitView(w, h);
  view_.windowHeight = unitsHigh;
  view_.box = FitView(unitsWide, unitsHigh);
  view_.pixelsPerUnit = static_cast<float>(pixels.width) / static_cast<float>(std::max(view_.box.width, 1));
  Platform::SetScreenSize(pixels.width, pixels.height);
}

std::unique_ptr<Window> Window::OpenOffscreen(std::string& error, int width, int height) {
  auto context = GlContext::CreateOffscreen(error);
  if (!context) return nullptr;
  std::unique_ptr<Window> surface(new Window(std::move(context)));
  Platform::SetScreenSize(width, height);
  surface->DrawWithOwnBackend();
  return surface;
}

void Window::DrawWithOwnBackend() {
  backend_ = std::make_unique<GlBackend>(*context_);
  RenderSystem::SetBackend(std::make_unique<DrawnByTheWindow>(*backend_));
}

Window::~Window() {
  RenderSystem::SetBackend(std::make_unique<NullBackend>());
  StopWatchingWindow();
  const DisplayWait release;
  backend_.reset();
  context_.reset();
}

bool Window::Hidden() const noexcept {
  SDL_Window* shown = context_->Window();
  return shown && (SDL_GetWindowFlags(shown) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void Window::Handle(const SDL_Event& event, const Forward& forward) {
  if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
    Platform::RequestQuit();
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitViewToWindow();
  if (forward) forward(event, view_);
}

void Window::PumpEvents(const Forward& forward) {
  if (!context_->Window()) return;
  const DisplayWait events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, forward);
  // A window manager frames the window once it is shown: the first frame read is fitted in, once.
  if (frameFitted_) return;
  const Frame frame = ReadFrame(context_->Window());
  if (!frame.Known()) return;
  FitToDisplay(context_->Window(), frame);
  frameFitted_ = true;
}

void Window::AwaitEvents(std::chrono::milliseconds longest, const Forward& forward) {
  SDL_Event event;
  bool came = false;
  if (context_->Window()) {
    const DisplayWait events;
    came = SDL_WaitEventTimeout(&event, static_cast<int>(longest.count()));
  }
  if (came) Handle(event, forward);
  PumpEvents(forward);
}

}  // namespace eng
