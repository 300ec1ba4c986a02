/*
 * Exercises editor helpers that write files, checking the resulting bytes and that refused paths
 * leave nothing behind. Mesh text is written at once, while a screenshot is only a pending request
 * until the next drawn frame takes pixels from the render backend. Sprite borders are edited
 * inside an existing importer text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/errors/error_kinds.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "tests/toolkit/editor/project_folder.hpp"
#include "toolkit/editor/app_files.hpp"
#include "toolkit/scene/app_exports.hpp"

namespace {

using namespace Velmor;
namespace fs = projecttest::fs;

class AppFilesTest : public projecttest::ProjectFolder {};

// Keeps one white pixel, so a capture has something to write.
class OnePixelBackend final : public eng::RenderBackend {
 public:
  void Draw(const eng::RenderFrame&, const std::vector<eng::OverlayBatch>&) override {}
  bool ReadPixels(std::vector<eng::Color32>& pixels, int& width, int& height) override {
    pixels = {eng::Color32(255, 255, 255, 255)};
    width = height = 1;
    return true;
  }
};

TEST_F(AppFilesTest, MeshFileWritesTheMeshText) {
  auto go = eng::SceneObject::Create(u"Quad");
  auto holder = go->AddComponent<eng::MeshHolder>();
  auto mesh = eng::MakeRef<eng::Mesh>();
  // The values 0.5 and 1e-6 must come out as 0.5 and 1E-06, which pins the decimal point and the
  // two-digit exponent.
  mesh->SetVertices({{0, 0, 0}, {0.5f, 0, 0}, {0, 1e-6f, 0}});
  mesh->SetTriangles({0, 1, 2}, 0);
  holder->SetSharedMesh(mesh);
  go->AddComponent<eng::MeshRenderer>()->SetSharedMaterials({eng::MakeRef<eng::Material>(u"M")});
  A::MeshFile(holder, u"quad.obj");
  EXPECT_EQ(eng::FromUtf8(Read("quad.obj")), A::MeshStr(holder));
  EXPECT_NE(Read("quad.obj").find("v 0.5 0 0\nv 0 1E-06 0\n"), std::string::npos) << "invariant number texts";
  EXPECT_THROW(A::MeshFile(holder, u"missing/quad.obj"), fs::filesystem_error);
  EXPECT_THROW(A::MeshFile(holder, u"../quad.obj"), eng::ArgumentError);
  // The refused name leads to root, one level above the working folder, so that is where a stray
  // file would appear.
  EXPECT_FALSE(fs::exists(root / "quad.obj"));
}

TEST_F(AppFilesTest, ScreenshotsGoThroughTheEngineCapture) {
  EXPECT_THROW(A::Screenshot(u"../shots", u"icon"), eng::ArgumentError);
  // From Shots, one step up is still the project and the second leaves it, so the file name must
  // be judged together with its folder.
  EXPECT_THROW(A::Screenshot(u"Shots", u"../../icon"), eng::ArgumentError);
  EXPECT_FALSE(fs::exists(root / "shots"));
  // Even the valid folder must not be made when the file name is refused.
  EXPECT_FALSE(fs::exists("Shots"));
  EXPECT_FALSE(eng::ScreenCapture::Pending()) << "nothing asked of the engine";
  A::Screenshot(u"Shots/day", u"icon");
  EXPECT_TRUE(fs::is_directory("Shots/day"));
  EXPECT_TRUE(eng::ScreenCapture::Pending());

  // The backend has to be in place before the frame is drawn, because the capture reads its pixels
  // from there.
  eng::RenderSystem::SetBackend(std::make_unique<OnePixelBackend>());
  eng::RenderSystem::DrawFrame();
  EXPECT_FALSE(eng::ScreenCapture::Failed());
  std::vector<fs::path> written;
  for (const auto& entry : fs::directory_iterator("Shots/day")) written.push_back(entry.path().filename());
  // Comparing the whole listing shows that the extension was added and that no other file was
  // left.
  EXPECT_EQ(written, std::vector<fs::path>{"icon.png"});
  EXPECT_EQ(Read("Shots/day/icon.png").substr(0, 4), "\x89PNG");
}

TEST_F(AppFilesTest, SpriteBorders) {
  Write("Assets/a.png.meta", "TextureImporter:\r\n  spriteBorder: {x: 0, y: 0, z: 0, w: 0}\r\n  spritePivot: {x: 0.5}\r\n");
  // The arguments do not land in x, y, z, w order: 1.5 goes to x, 2 to z, 3 to w and 4 to y. The
  // CRLF line ends and the pivot line must survive.
  A::SetSprBorder(u"Assets/a.png.meta", A::SprBorder(1.5f, 2, 3, 4));
  EXPECT_EQ(Read("Assets/a.png.meta"),
            "TextureImporter:\r\n  spriteBorder: {x: 1.5, y: 4, z: 2, w: 3}\r\n  spritePivot: {x: 0.5}\r\n");
  Write("Assets/b.png.meta", "TextureImporter:\n");
  A::SetSprBorder(u"Assets/b.png.meta", A::SprBorder(1, 2, 3, 4));
  EXPECT_EQ(Read("Assets/b.png.meta"), "TextureImporter:\n") << "no border line, nothing changed";
}

}  // namespace
