#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/store/store.hpp"
#include "tests/engine/backends/windowed_child.hpp"
#include "tests/support/test_support.hpp"

// Last: Xlib's macros (None, Status) would clash with our names.
#include <SDL_syswm.h>

namespace {

using namespace eng;
using Clock = std::chrono::steady_clock;

// A bound on each wait for the loop that only a loop that hangs reaches, however loaded the machine.
constexpr auto longestWait = std::chrono::seconds(60);
// The frame whose step hides the window, and the frames a run has.
constexpr std::size_t hiddenAt = 5;
constexpr std::size_t runFrames = hiddenAt + 5;

// One frame's step as the game sees it.
struct Frame {
  Clock::time_point at;
  float now = 0.0f;
  float real = 0.0f;
};

// What the loop did, as the test's backend, sound output and frame hook see it, shared with the thread that plays
// the window system.
struct Seen {
  std::mutex mutex;
  std::condition_variable changed;
  int drawn = 0;
  bool paused = false;
  bool ended = false;  // the run is over
  std::vector<Frame> frames;
  unsigned long xWindow = 0;  // the window's, on X11

  template <class Done>
  bool WaitUntil(Done done) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, longestWait, [&] { return done() || ended; }) && done();
  }
};

class CountingBackend : public RenderBackend {
 public:
  explicit CountingBackend(Seen& seen) : seen_(seen) {}
  void Draw(const RenderFrame&, const std::vector<OverlayBatch>&) override {
    const std::lock_guard lock(seen_.mutex);
    ++seen_.drawn;
  }
  bool ReadPixels(std::vector<Color32>&, int&, int&) override { return false; }

 private:
  Seen& seen_;
};

class PauseWatch : public AudioOutput {
 public:
  explicit PauseWatch(Seen& seen) : seen_(seen) {}
  int SampleRate() const noexcept override { return 48000; }
  void Advance(float) override {}
  void SetPaused(bool paused) override {
    const std::lock_guard lock(seen_.mutex);
    seen_.paused = paused;
    seen_.changed.notify_all();
  }

 private:
  Seen& seen_;
};

// What the window system did and when, and what the loop had done by then.
struct Spell {
  bool paused = false;       // the sound paused once the window was hidden
  int stepsWhileHidden = 0;  // frames stepped after the hiding, up to the window's last word
  int drawnWhileHidden = 0;
  Clock::time_point lastWord;
};

void Push(Uint8 windowEvent) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = windowEvent;
  SDL_PushEvent(&event);
}

// Maps window as another client of the display would (a window manager showing it again), through a connection of
// its own; Xlib is in the process with SDL.
void MapFromAnotherClient(unsigned long window) {
  const auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
  const auto map = reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "XMapWindow"));
  const auto sync = reinterpret_cast<int (*)(void*, int)>(dlsym(RTLD_DEFAULT, "XSync"));
  const auto close = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "XCloseDisplay"));
  ASSERT_TRUE(open && map && sync && close) << "no Xlib in the process";
  void* display = open(nullptr);
  ASSERT_TRUE(display);
  map(display, window);
  sync(display, 0);
  close(display);
}

// Plays the window system: once the hidden window paused the sound, sends the loop late words of an earlier
// mapping (exposed, shown, restored), each taken before the next, so the loop goes round while the window is
// hidden; then its last word.
Spell LastWordAfterAHiddenSpell(Seen& seen, const std::function<void()>& lastWord) {
  Spell spell;
  spell.paused = seen.WaitUntil([&] { return seen.paused; });
  int drawnAtHiding = 0;
  {
    const std::lock_guard lock(seen.mutex);
    drawnAtHiding = seen.drawn;
  }
  for (const Uint8 late : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
    if (!spell.paused) break;
    Push(late);
    for (const auto until = Clock::now() + longestWait;
         SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0 && Clock::now() < until;)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  {
    const std::lock_guard lock(seen.mutex);
    spell.stepsWhileHidden = static_cast<int>(seen.frames.size() - hiddenAt);
    spell.drawnWhileHidden = seen.drawn - drawnAtHiding;
  }
  spell.lastWord = Clock::now();
  lastWord();
  return spell;
}

// A windowed run whose window is hidden in frame hiddenAt, after which the window system does lastWord(window);
// the store, where the run writes "Hidden" in that frame, at store.
Spell RunHiddenSpell(Seen& seen, void (*lastWord)(unsigned long window), const std::filesystem::path& store) {
  AppOptions options;
  options.frames = static_cast<std::int64_t>(runFrames);
  options.seed = 1;
  options.store = store;
  const GameHooks hooks{[&seen](const AppOptions&) {
                          RenderSystem::SetBackend(std::make_unique<CountingBackend>(seen));
                          AudioDevice::SetOutput(std::make_unique<PauseWatch>(seen));
                          Engine::AddHook(FramePhase::Input, [&seen] {
                            const std::lock_guard lock(seen.mutex);
                            seen.frames.push_back({Clock::now(), eng::Time::Now(), eng::Time::RealNow()});
                            if (seen.frames.size() != hiddenAt) return;
                            Store::Global().SetInt(u"Hidden", 1);
                            SDL_SysWMinfo info;
                            SDL_VERSION(&info.version);
                            if (SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) &&
                                info.subsystem == SDL_SYSWM_X11)
                              seen.xWindow = info.info.x11.window;
                            SDL_HideWindow(SDL_GL_GetCurrentWindow());
                          });
                        },
                        {}};
  Spell spell;
  std::thread windowSystem([&] {
    spell = LastWordAfterAHiddenSpell(seen, [&] {
      unsigned long window = 0;
      {
        const std::lock_guard lock(seen.mutex);
        window = seen.xWindow;
      }
      lastWord(window);
    });
  });
  // A run that cannot start (its display not answering) fails the test; the window system's thread ends either way.
  try {
    EXPECT_EQ(RunApp(CheckStart(options), hooks), 0);
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  {
    const std::lock_guard lock(seen.mutex);
    seen.ended = true;
    seen.changed.notify_all();
  }
  windowSystem.join();
  return spell;
}

// While the window is hidden no frame is stepped or drawn and the sound pauses, whatever late words of an earlier
// mapping come; shown again (mapped by another client), the game goes on where it was: the first frame after counts
// none of the hidden time, in game time or real time, and the sound plays on.
void StandsStillAndGoesOnWhereItWas() {
  const testsupport::TempPath store("s.db");
  Seen seen;
  const Spell spell = RunHiddenSpell(seen, MapFromAnotherClient, store.Path());
  ASSERT_TRUE(spell.paused) << "the sound was not paused";
  EXPECT_EQ(spell.stepsWhileHidden, 0);
  EXPECT_EQ(spell.drawnWhileHidden, 0);
  EXPECT_FALSE(seen.paused) << "the sound plays on";
  ASSERT_EQ(seen.frames.size(), runFrames);
  const Frame& hidden = seen.frames[hiddenAt - 1];
  const Frame& after = seen.frames[hiddenAt];
  const float sinceShown = std::chrono::duration<float>(after.at - spell.lastWord).count();
  EXPECT_LE(after.now - hidden.now, sinceShown);
  EXPECT_LE(after.real - hidden.real, sinceShown);
  EXPECT_GT(seen.frames.back().now, after.now) << "the game goes on";
}

// Closed while hidden, the run ends as any quit does, without another frame or a sound, and saved.
void AQuitWhileHiddenSaves() {
  const testsupport::TempPath store("s.db");
  Seen seen;
  const Spell spell = RunHiddenSpell(seen, [](unsigned long) { Push(SDL_WINDOWEVENT_CLOSE); }, store.Path());
  EXPECT_TRUE(spell.paused);
  EXPECT_EQ(seen.frames.size(), hiddenAt) << "no frame after the hiding";
  EXPECT_TRUE(seen.paused) << "the sound stays paused to the end";
  Engine::Reset();  // closes the run's store
  EXPECT_TRUE(Store(store.Path()).HasKey(u"Hidden"));
}

TEST(HiddenWindowDeathTest, TheGameStandsStillAndGoesOnWhereItWas) {
  windowedtest::InAChild(&StandsStillAndGoesOnWhereItWas);
}

TEST(HiddenWindowDeathTest, AQuitWhileHiddenSaves) { windowedtest::InAChild(&AQuitWhileHiddenSaves); }

}  // namespace
