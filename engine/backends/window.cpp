#include "engine/backends/window.hpp"

#include <SDL2/SDL.h>

#include "engine/backends/gl_backend.hpp"
#include "engine/core/platform.hpp"
#include "engine/render/render_system.hpp"

namespace eng {
namespace {

void UseContext(GlContext& context, int width, int height) {
  Platform::SetScreenSize(width, height);
  RenderSystem::SetBackend(std::make_unique<GlBackend>(context));
}

}  // namespace

std::unique_ptr<Window> Window::Open(std::string& error, int width, int height, const char* title) {
  auto context = GlContext::CreateWindowed(title, width, height, error);
  if (!context) return nullptr;
  int w = 0;
  int h = 0;
  context->DrawableSize(w, h);
  UseContext(*context, w > 0 ? w : width, h > 0 ? h : height);
  return std::unique_ptr<Window>(new Window(std::move(context)));
}

std::unique_ptr<Window> Window::OpenOffscreen(std::string& error, int width, int height) {
  auto context = GlContext::CreateOffscreen(error);
  if (!context) return nullptr;
  UseContext(*context, width, height);
  return std::unique_ptr<Window>(new Window(std::move(context)));
}

Window::~Window() { RenderSystem::SetBackend(nullptr); }

void Window::PumpEvents(const std::function<void(const SDL_Event&)>& forward) {
  if (!context_->Window()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) Platform::RequestQuit();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      int w = 0;
      int h = 0;
      context_->DrawableSize(w, h);
      Platform::SetScreenSize(w, h);
    }
    if (forward) forward(event);
  }
}

}  // namespace eng
