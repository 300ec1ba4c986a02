#include "engine/backends/window.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>

#include <algorithm>
#include <string>

#include "engine/backends/gl_backend.hpp"
#include "engine/backends/null_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/render/render_system.hpp"

namespace eng {
namespace {

// Set when the display connection breaks or a request meets a window that is gone; the next pump quits.
bool displayLost = false;
// The display connection's socket, watched for a hang-up that no Xlib call has run into yet.
int displaySocket = -1;

extern "C" void OnDisplayLost(Display*, void*) { displayLost = true; }
// Xlib's own handlers would end the program: at a broken connection before the exit handler runs, and at a
// request on a window or drawable that is gone (the window destroyed under the game, a server shutting down).
extern "C" int OnDisplayError(Display*) {
  displayLost = true;
  return 0;
}
extern "C" int OnRequestError(Display*, XErrorEvent*) {
  displayLost = true;
  return 0;
}

// Lets the frame loop quit the usual way where Xlib would end the program (needs Xlib 1.7 or later for the exit
// handler; the Xlib is the one SDL has loaded).
void QuitOnLostDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using SetExitHandler = void (*)(Display*, XIOErrorExitHandler, void*);
  using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
  using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
  auto setExit = reinterpret_cast<SetExitHandler>(dlsym(x11, "XSetIOErrorExitHandler"));
  auto setIoError = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
  auto setError = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
  displaySocket = ConnectionNumber(info.info.x11.display);
  if (setExit && setIoError && setError) {
    setIoError(OnDisplayError);
    setError(OnRequestError);
    setExit(info.info.x11.display, OnDisplayLost, nullptr);
  }
  dlclose(x11);
}

void UseContext(GlContext& context, int width, int height) {
  Platform::SetScreenSize(width, height);
  RenderSystem::SetBackend(std::make_unique<GlBackend>(context));
}

// Sizes the window to the largest view of the game's aspect, up to its full size, that fits the usable area of
// its display with the window's frame, and centres it there.
void FitToDisplay(SDL_Window* window) {
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  // A frame not known yet (the window manager adds it when the window shows) is taken as a title bar.
  constexpr int titleBar = 40;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
    top = titleBar;
    left = bottom = right = 0;
  }
  const int roomWidth = usable.w - left - right;
  const int roomHeight = usable.h - top - bottom;
  const ViewBox size = FitView(std::min(roomWidth, viewAspectWidth), std::min(roomHeight, viewAspectHeight));
  SDL_SetWindowSize(window, size.width, size.height);
  Log::Info("window: " + std::to_string(size.width) + " x " + std::to_string(size.height) + " in a usable area of " +
            std::to_string(usable.w) + " x " + std::to_string(usable.h));
  SDL_SetWindowPosition(window, usable.x + left + (roomWidth - size.width) / 2,
                        usable.y + top + (roomHeight - size.height) / 2);
}

}  // namespace

std::unique_ptr<Window> Window::Open(std::string& error, const char* title) {
  auto context = GlContext::CreateWindowed(title, viewAspectWidth, viewAspectHeight, error);
  if (!context) return nullptr;
  FitToDisplay(context->Window());
  SDL_ShowWindow(context->Window());
  std::unique_ptr<Window> window(new Window(std::move(context)));
  window->FitViewToWindow();
  UseContext(*window->context_, Platform::ScreenWidth(), Platform::ScreenHeight());
  QuitOnLostDisplay(window->context_->Window());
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
  UseContext(*context, width, height);
  return std::unique_ptr<Window>(new Window(std::move(context)));
}

Window::~Window() {
  displaySocket = -1;
  RenderSystem::SetBackend(std::make_unique<NullBackend>());
}

void Window::PumpEvents(const std::function<void(const SDL_Event&, const WindowView&)>& forward) {
  if (!context_->Window()) return;
  pollfd socket{displaySocket, 0, 0};
  if (displaySocket >= 0 && poll(&socket, 1, 0) > 0 && (socket.revents & (POLLHUP | POLLERR))) displayLost = true;
  if (displayLost) {
    if (!Platform::QuitRequested()) Log::Error("the window or the display was lost; quitting");
    Platform::RequestQuit();
    return;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The window's close button, or the window destroyed without one, ends the game like a quit.
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
      Platform::RequestQuit();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitViewToWindow();
    if (forward) forward(event, view_);
  }
}

}  // namespace eng
