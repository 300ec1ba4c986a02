#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backends/display_check.hpp"
#include "tests/support/test_support.hpp"

namespace {

namespace fs = std::filesystem;

// A Wayland socket's file that takes no connection: a compositor's name without the compositor.
class SilentSocket {
 public:
  explicit SilentSocket(const fs::path& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~SilentSocket() {
    if (fd_ >= 0) close(fd_);
  }
  bool Bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

// The driver SDL is asked for: the one display's that can be there, else SDL's own choice among them all. A Wayland
// name whose socket is not there (which its library would only complain of) counts for nothing.
TEST(VideoDriver, OnlyTheDriverOfTheOneDisplayThatCanBeThereIsAskedFor) {
  const fs::path runtime = fs::temp_directory_path() / ("dogflow-video-driver-" + std::to_string(getpid()));
  fs::remove_all(runtime);
  fs::create_directories(runtime);
  const SilentSocket wayland(runtime / "wayland-test");
  ASSERT_TRUE(wayland.Bound());
  const testsupport::EnvironmentVariable folder("XDG_RUNTIME_DIR", runtime.c_str());
  // No server takes this display number.
  constexpr const char* noServer = ":7999";
  struct Case {
    const char* what;
    const char* display;
    const char* waylandDisplay;
    const char* videoDriver;
    const char* hint;  // null: reset to SDL's own order
    bool refusedUnasked = false;  // refused before SDL is asked at all
  };
  // In this order, so that each hint follows another one.
  const Case cases[] = {
      {"X alone", noServer, nullptr, nullptr, "x11"},
      {"Wayland alone", nullptr, "wayland-test", nullptr, "wayland"},
      {"both", noServer, "wayland-test", nullptr, nullptr},
      {"X, and a Wayland socket that is not there", noServer, "wayland-none", nullptr, "x11"},
      {"a driver chosen by name (SDL reads it as its hint)", nullptr, nullptr, "dummy", "dummy"},
      {"only a Wayland socket that is not there", nullptr, "wayland-none", nullptr, "x11", true},
      {"neither", nullptr, nullptr, nullptr, "x11", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testsupport::EnvironmentVariable display("DISPLAY", c.display);
    const testsupport::EnvironmentVariable waylandDisplay("WAYLAND_DISPLAY", c.waylandDisplay);
    const testsupport::EnvironmentVariable videoDriver("SDL_VIDEODRIVER", c.videoDriver);
    // A hint left from the row before, which only a start that asks SDL changes.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    std::string missing;
    const std::unique_ptr<eng::SdlVideo> video = eng::SdlVideo::Start(missing);
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_EQ(hint ? std::optional<std::string>(hint) : std::nullopt,
              c.hint ? std::optional<std::string>(c.hint) : std::nullopt);
    if (c.refusedUnasked) {
      EXPECT_FALSE(video);
      if (c.waylandDisplay) {
        EXPECT_EQ(missing, std::string("WAYLAND_DISPLAY=") + c.waylandDisplay + " does not answer");
      }
    }
  }
  fs::remove_all(runtime);
}

}  // namespace
