/*
 * Creates an OpenGL context through SDL or EGL and releases it again. A windowed one takes two
 * steps, CreateWindowed and then MakeCurrent, while CreateOffscreen returns a context that is
 * already current. An object holds either EGL handles or SDL ones, and the destructor frees
 * whichever are set. shown_ separates the game's window from the hidden helper window, for which
 * Window, DrawableSize and Swap behave as if there were none.
 */
#include "engine/backends/gl_context.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>

#include "engine/backends/quit_grace.hpp"

namespace eng {
namespace {

// Must run before SDL_CreateWindow: SDL picks the window's pixel format from these values, and
// later the context's version and profile.
void CoreProfileAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateWindowed(std::unique_ptr<SdlVideo> video, const char* title, int width,
                                                     int height, std::string& error) {
  std::unique_ptr<GlContext> context(new GlContext());
  // The video is handed over first, so that a failed window releases it along with the context
  // object.
  context->video_ = std::move(video);
  context->shown_ = true;
  CoreProfileAttributes();
  constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  context->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!context->window_) {
    error = std::string("SDL window: ") + SDL_GetError();
    return nullptr;
  }
  return context;
}

// For a window from CreateWindowed; SDL makes the new context current as it creates it.
bool GlContext::MakeCurrent(std::string& error) {
  sdlContext_ = SDL_GL_CreateContext(window_);
  if (!sdlContext_) {
    error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  // An interval of 0 keeps Swap from waiting for the screen's refresh.
  SDL_GL_SetSwapInterval(0);
  return true;
}

std::unique_ptr<GlContext> GlContext::CreateOffscreen(std::string& error) {
  // EGL without a surface first (Mesa's surfaceless platform, else the default display): it needs no display
  // and no SDL video.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display = EGL_NO_DISPLAY;
  if (getPlatformDisplay) display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  EGLint major = 0;
  EGLint minor = 0;
  // Holds the reason for the stage reached so far; it is replaced once the display initialises but
  // yields no context.
  std::string eglError = "display could not be initialised";
  if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor)) {
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    EGLContext eglContext = EGL_NO_CONTEXT;
    // The surfaceless platform may offer no configs; a context without one draws into our framebuffer only.
    if (eglBindAPI(EGL_OPENGL_API) && eglChooseConfig(display, configAttributes, &config, 1, &count))
      eglContext = eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    // Only success moves the handles into a GlContext. On failure they are still local, so the
    // context and the display are released by hand below.
    if (eglContext != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, eglContext)) {
      std::unique_ptr<GlContext> context(new GlContext());
      context->eglDisplay_ = display;
      context->eglContext_ = eglContext;
      return context;
    }
    if (eglContext != EGL_NO_CONTEXT) eglDestroyContext(display, eglContext);
    eglTerminate(display);
    eglError = "no OpenGL 3.3 core context without a surface";
  }

  // A hidden SDL window on the display.
  const DisplayWait making;
  std::string sdlError;
  if (auto video = SdlVideo::Start(sdlError)) {
    std::unique_ptr<GlContext> context(new GlContext());
    context->video_ = std::move(video);  // released again if this fails
    CoreProfileAttributes();
    // The size hardly matters, as the backend draws into its own framebuffer. shown_ stays false,
    // so this window is never presented.
    context->window_ = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (context->window_) context->sdlContext_ = SDL_GL_CreateContext(context->window_);
    // A failed window leaves sdlContext_ null as well, so this one test covers both failures.
    if (context->sdlContext_) return context;
    // Read before the block ends, because the destructor's SDL calls could replace the message.
    sdlError = SDL_GetError();
  }
  error = "off-screen OpenGL: EGL (" + eglError + "), SDL (" + sdlError + ")";
  return nullptr;
}

// The context is released from the thread first, since EGL puts off destroying one that is
// current. On the SDL side the context goes before its window, and video_ follows as a member,
// after this body.
GlContext::~GlContext() {
  if (eglContext_) {
    eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(eglDisplay_, eglContext_);
    eglTerminate(eglDisplay_);
    eglReleaseThread();
  }
  if (sdlContext_) SDL_GL_DeleteContext(sdlContext_);
  if (window_) SDL_DestroyWindow(window_);
}

// Both sizes are zeroed first, so an off-screen context reports 0 x 0.
void GlContext::DrawableSize(int& width, int& height) const {
  width = height = 0;
  if (shown_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlContext::Swap() {
  if (Window()) SDL_GL_SwapWindow(window_);
}

}  // namespace eng
