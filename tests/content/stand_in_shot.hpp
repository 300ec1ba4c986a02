#pragma once
// A builder fixture drawn off-screen, width by height, from a camera looking down on it; the frame is saved as a
// picture beside the test program and its pixels sampled under world points.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/backends/window.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_system.hpp"

template <class Fixture>
class StandInShot : public Fixture {
 protected:
  static constexpr int width = 800;
  static constexpr int height = 600;

  void SetUp() override {
    Fixture::SetUp();
    std::string error;
    window = eng::Window::OpenOffscreen(error, width, height);
    if (!window) GTEST_SKIP() << "no OpenGL context: " << error;
    eng::Platform::SetScreenSize(width, height);
  }
  void TearDown() override { window.reset(); }

  // The main camera at eye looking at target, with a sun and an even ambient light.
  void LookFrom(eng::Vector3 eye, eng::Vector3 target) {
    auto cameraObject = eng::SceneObject::Create(u"Camera");
    cameraObject->SetTag(u"MainCamera");
    camera = cameraObject->AddComponent<eng::Camera>();
    camera->backgroundColor = eng::Color(0.05f, 0.05f, 0.08f, 1);
    cameraObject->GetTransform()->SetPosition(eye);
    cameraObject->GetTransform()->LookAt(target);
    auto light = eng::SceneObject::Create(u"Light");
    light->AddComponent<eng::Light>()->intensity = 0.5f;
    light->GetTransform()->SetEulerAngles({60, -30, 0});
    eng::RenderSettings::ambientLight = eng::Color(0.6f, 0.6f, 0.6f, 1);
  }

  // Draws a frame, saves it as fileName beside the test program, and gives its pixels (none on failure).
  std::vector<eng::Color32> Shoot(const std::string& fileName) {
    const std::filesystem::path shot = std::filesystem::canonical("/proc/self/exe").parent_path() / fileName;
    std::filesystem::remove(shot);
    eng::ScreenCapture::CaptureScreenshot(shot);
    eng::RenderSystem::DrawFrame();
    std::vector<eng::Color32> pixels;
    int w = 0;
    int h = 0;
    if (!eng::ScreenCapture::ReadScreen(pixels, w, h) || w != width || h != height) {
      ADD_FAILURE() << "the frame could not be read at " << width << " x " << height;
      return {};
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
    return pixels;
  }

  struct Sample {
    const char* what;
    eng::Vector3 at;
    bool (*test)(eng::Color32);
  };
  void ExpectSamples(const std::vector<eng::Color32>& pixels, std::span<const Sample> samples) const {
    for (const Sample& s : samples) {
      const eng::Color32 c = Pixel(pixels, s.at);
      EXPECT_TRUE(s.test(c)) << s.what << ": " << int(c.r) << ", " << int(c.g) << ", " << int(c.b);
    }
  }

  eng::Color32 Pixel(const std::vector<eng::Color32>& pixels, eng::Vector3 world) const {
    const eng::Vector3 s = camera->WorldToScreenPoint(world);
    const int x = static_cast<int>(s.x);
    const int y = static_cast<int>(s.y);
    EXPECT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << "off screen: " << x << ", " << y;
    return pixels[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width +
                  static_cast<std::size_t>(std::clamp(x, 0, width - 1))];
  }

  std::unique_ptr<eng::Window> window;
  eng::Ref<eng::Camera> camera;
};
