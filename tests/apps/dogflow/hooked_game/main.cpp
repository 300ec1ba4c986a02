// The game as the player's program runs it, with a fault or a delay that a process test asks for through the
// environment variable DOGFLOW_TEST_HOOK:
// - "fault": the first frame faults (SIGSEGV);
// - "fault-once-display-hangs-up": the first frame logs "test hook: …", waits until a connection to the display hangs
//   up, then faults;
// - "slow-frame": the first frame logs "test hook: …", then works for the quit grace and a second more;
// - "slow-quit-save": the save at quit starts only once the quit grace and a second more are over;
// - "slow-swap": the thirtieth frame's swap, a wait on the display, logs "test hook: a slow swap", waits until the
//   file "<store>.quit-sent" is there, then works for the quit grace and a second more, as a software driver drawing
//   a heavy frame does;
// - "stack-overflow": the first frame overflows its stack;
// - "summary-throws": the summary line's text throws;
// - "count-frames": each frame writes the number of frames played into the file "<store>.frames";
// - "refuse-others": the first frame makes two requests the display refuses, naming no window of the game's, then
//   logs "test hook: refused"; the game's thirtieth frame logs "test hook: frame 30";
// - "refuse-own": the first frame stops hearing of its window's destruction, has the window destroyed by a
//   connection of its own, makes a request naming it, then logs "test hook: the request came back";
// - "trap-release": each call that lets go of SDL's window or video or of a GL object writes "dogflow: test hook:
//   <call>" to stderr;
// - "lost-while-made": the display's connections are shut as soon as SDL made the window;
// - "lost-at-release": the display's connections are shut when the window's GL context is let go of.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "content/content.hpp"
#include "engine/app/app_main.hpp"
#include "engine/backends/display_connections.hpp"
#include "engine/backends/quit_grace.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"

// Last: Xlib's macros (None, Status) would clash with our names.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

std::string_view hook;

constexpr auto longerThanTheGrace = eng::quitGrace + std::chrono::seconds(1);

// The file whose making lets the slow swap go on; empty unless the hook is "slow-swap".
std::string slowSwapSignal;

// A write to a page that takes none: a fault as the memory system makes one.
void Fault() {
  void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (page != MAP_FAILED) *static_cast<volatile char*>(page) = 1;
}

// Runs work once, in the first frame's input phase: the game's own work, between its waits on the display.
template <class Work>
void AtFirstFrame(Work work) {
  eng::Engine::AddHook(eng::FramePhase::Input, [work, done = false]() mutable {
    if (std::exchange(done, true)) return;
    work();
  });
}

// Deeper and deeper, each call keeping a page of its own; never as deep as stopAt says.
volatile int stopAt = -1;
int Overflow(int depth) {
  if (depth == stopAt) return 0;
  volatile char page[4096];
  page[0] = static_cast<char>(depth);
  return Overflow(depth + 1) + page[0];
}

class SlowQuit : public eng::Behaviour {
 public:
  void OnQuit() override { std::this_thread::sleep_for(longerThanTheGrace); }
};

// An Xlib or SDL function as the process has it, past this program's own stand-ins.
template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
template <class Function>
Function Xlib(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

void Say(std::string_view call) {
  const std::string line = "dogflow: test hook: " + std::string(call) + "\n";
  [[maybe_unused]] const ssize_t wrote = ::write(STDERR_FILENO, line.data(), line.size());
}

struct XWindowOfTheGame {
  Display* display = nullptr;
  ::Window window = 0;
};
XWindowOfTheGame GameWindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

// Two requests naming windows that are not there: ids of the game's own range that it never took.
void RefuseOthers() {
  const XWindowOfTheGame game = GameWindow();
  const auto map = Xlib<int (*)(Display*, ::Window)>("XMapWindow");
  const auto sync = Xlib<int (*)(Display*, Bool)>("XSync");
  for (::Window absent : {(game.window | 0x1FFFFFul) - 1, (game.window | 0x1FFFFFul) - 2}) map(game.display, absent);
  sync(game.display, False);
  eng::Log::Info("test hook: refused");
}

void RefuseOwn() {
  const XWindowOfTheGame game = GameWindow();
  const auto attributesOf = Xlib<Status (*)(Display*, ::Window, XWindowAttributes*)>("XGetWindowAttributes");
  const auto select = Xlib<int (*)(Display*, ::Window, long)>("XSelectInput");
  const auto open = Xlib<Display* (*)(const char*)>("XOpenDisplay");
  const auto destroy = Xlib<int (*)(Display*, ::Window)>("XDestroyWindow");
  const auto sync = Xlib<int (*)(Display*, Bool)>("XSync");
  const auto close = Xlib<int (*)(Display*)>("XCloseDisplay");
  XWindowAttributes attributes{};
  attributesOf(game.display, game.window, &attributes);
  select(game.display, game.window, attributes.your_event_mask & ~StructureNotifyMask);
  sync(game.display, False);
  Display* other = open(nullptr);
  destroy(other, game.window);
  sync(other, False);
  close(other);
  attributesOf(game.display, game.window, &attributes);
  eng::Log::Info("test hook: the request came back");
}

// Puts frames into the file at path in one step: a reader finds the last count or the one before, never a file
// half written.
void WriteFrames(const std::string& path, long frames) {
  const std::string next = path + ".next";
  const int file = ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return;
  const std::string text = std::to_string(frames);
  const bool wrote = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(file);
  if (wrote) ::rename(next.c_str(), path.c_str());
}

void AddTestHook(const eng::AppOptions& options) {
  if (hook == "fault") AtFirstFrame(Fault);
  if (hook == "fault-once-display-hangs-up") {
    AtFirstFrame([] {
      eng::Log::Info("test hook: the first frame faults once the display hangs up");
      while (!eng::DisplayHungUp()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Fault();
    });
  }
  if (hook == "slow-frame") {
    AtFirstFrame([] {
      eng::Log::Info("test hook: the first frame works longer than the quit grace");
      std::this_thread::sleep_for(longerThanTheGrace);
    });
  }
  if (hook == "stack-overflow") AtFirstFrame([] { Overflow(0); });
  if (hook == "count-frames" && options.store) {
    eng::Engine::AddHook(eng::FramePhase::Input,
                         [path = options.store->string() + ".frames", frames = 0L]() mutable {
                           WriteFrames(path, ++frames);
                         });
  }
  if (hook == "refuse-others") {
    AtFirstFrame(RefuseOthers);
    eng::Engine::AddHook(eng::FramePhase::Input, [frames = 0]() mutable {
      if (++frames == 30) eng::Log::Info("test hook: frame 30");
    });
  }
  if (hook == "refuse-own") AtFirstFrame(RefuseOwn);
  if (hook == "slow-swap" && options.store) slowSwapSignal = options.store->string() + ".quit-sent";
  if (hook == "slow-quit-save") {
    const eng::Ref<eng::SceneObject> holder = eng::SceneObject::Create(u"slow quit");
    holder->DontDestroyOnLoad();
    holder->AddComponent<SlowQuit>();
  }
}

}  // namespace

// The program's stand-ins for the calls of SDL and GL that the hooks trap, slow down or follow with a loss.
extern "C" {
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  SDL_Window* made = Real<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow")(title, x, y, w, h, flags);
  if (hook == "lost-while-made" && (flags & SDL_WINDOW_OPENGL)) eng::ShutDisplayConnections();
  return made;
}
void SDL_GL_DeleteContext(SDL_GLContext context) {
  if (hook == "trap-release") Say("SDL_GL_DeleteContext");
  if (hook == "lost-at-release") eng::ShutDisplayConnections();
  Real<void (*)(SDL_GLContext)>("SDL_GL_DeleteContext")(context);
}
void SDL_DestroyWindow(SDL_Window* window) {
  if (hook == "trap-release") Say("SDL_DestroyWindow");
  Real<void (*)(SDL_Window*)>("SDL_DestroyWindow")(window);
}
void SDL_GL_UnloadLibrary() {
  if (hook == "trap-release") Say("SDL_GL_UnloadLibrary");
  Real<void (*)()>("SDL_GL_UnloadLibrary")();
}
void SDL_QuitSubSystem(Uint32 flags) {
  if (hook == "trap-release" && (flags & SDL_INIT_VIDEO)) Say("SDL_QuitSubSystem");
  Real<void (*)(Uint32)>("SDL_QuitSubSystem")(flags);
}
void SDL_GL_SwapWindow(SDL_Window* window) {
  static int swaps = 0;
  if (!slowSwapSignal.empty() && ++swaps == 30) {
    eng::Log::Info("test hook: a slow swap");
    while (access(slowSwapSignal.c_str(), F_OK) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(longerThanTheGrace);
  }
  Real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow")(window);
}
void glDeleteProgram(unsigned program) {
  if (hook == "trap-release") Say("glDeleteProgram");
  Real<void (*)(unsigned)>("glDeleteProgram")(program);
}
}

int main(int argc, char** argv) {
  const char* asked = std::getenv("DOGFLOW_TEST_HOOK");
  hook = asked ? asked : "";
  return eng::AppMain(argc, argv,
                      {[](const eng::AppOptions& options) {
                         RegisterContent(options);
                         AddTestHook(options);
                       },
                       [](const eng::AppOptions& options) {
                         if (hook == "summary-throws") throw std::runtime_error("test hook: the summary throws");
                         return ContentSummary(options);
                       }});
}
