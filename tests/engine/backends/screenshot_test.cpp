/*
 * Renders a small scene with OpenGL off-screen and checks the colours read back from the screen.
 * The fixture sets up the context, the backend, a camera and a red cube on a blue background; each
 * test changes what it needs, draws frames, and then reads pixels or the backend's count of
 * texture uploads.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backends/gl_backend.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_system.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/support/test_support.hpp"

namespace eng {
namespace {

// A unit cube of a known colour 3 units in front of a camera, unlit apart from a full white ambient, drawn
// off-screen at 64 x 96.
class ScreenshotTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    std::string error;
    context = GlContext::CreateOffscreen(error);
    // The skip leaves SetUp, and the test's body does not run; TearDown still does, and resetting
    // the empty context is harmless.
    if (!context) GTEST_SKIP() << "no OpenGL context: " << error;
    Platform::SetScreenSize(64, 96);
    auto backend = std::make_unique<GlBackend>(*context);
    // Taken before the move, because RenderSystem owns the backend afterwards. The pointer serves
    // only to read the upload count and must not be used once TearDown has dropped the backend.
    gl = backend.get();
    RenderSystem::SetBackend(std::move(backend));
    RenderSettings::ambientLight = Color::white;

    auto cameraObject = SceneObject::Create(u"Camera");
    cameraObject->SetTag(u"MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    cube->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    auto material = MakeRef<Material>(u"Red");
    material->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
  void TearDown() override {
    RenderTest::TearDown();  // drops the backend before its context
    context.reset();
  }

  Color32 Pixel(const std::vector<Color32>& pixels, int x, int y) const {
    // Rows follow one another, 64 pixels each as SetUp sized the screen: the centre (32, 48) is
    // index 48 * 64 + 32 = 3104.
    return pixels[static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)];
  }

  std::unique_ptr<GlContext> context;
  GlBackend* gl = nullptr;
  Ref<Camera> camera;
  Ref<SceneObject> cube;
};

TEST_F(ScreenshotTest, CubeAndClearColourAtKnownPixelsAndPngWritten) {
  testsupport::TempPath file("shot.png");
  // This only asks for the picture; the next DrawFrame takes it, after which nothing is pending.
  ScreenCapture::CaptureScreenshot(file.Path());
  RenderSystem::DrawFrame();
  EXPECT_FALSE(ScreenCapture::Pending());
  std::vector<Color32> pixels;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(ScreenCapture::ReadScreen(pixels, width, height));
  ASSERT_EQ(width, 64);
  ASSERT_EQ(height, 96);
  EXPECT_EQ(Pixel(pixels, 32, 48), Color32(255, 0, 0, 255));  // the cube's front face
  EXPECT_EQ(Pixel(pixels, 2, 2), Color32(0, 0, 255, 255));     // clear colour
  // The cube's edge lands where the camera projects it.
  const Vector3 corner = camera->WorldToScreenPoint(Vector3(0.5f, 0.5f, 2.5f));
  // The front face lies at z = 2.5, half a unit before the cube's centre. Two pixels inside its
  // projected corner must be red and two outside must be background, which leaves room for
  // rounding at the edge itself.
  EXPECT_EQ(Pixel(pixels, static_cast<int>(corner.x) - 2, static_cast<int>(corner.y) - 2), Color32(255, 0, 0, 255));
  EXPECT_EQ(Pixel(pixels, static_cast<int>(corner.x) + 2, static_cast<int>(corner.y) + 2), Color32(0, 0, 255, 255));
  EXPECT_TRUE(std::filesystem::exists(file.Path()));
  EXPECT_GT(std::filesystem::file_size(file.Path()), 0u);
}

TEST_F(ScreenshotTest, BackFacesAreCulledAndTheOverlayDrawsOnTop) {
  cube->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, 0.0f));  // camera inside the cube: only back faces
  OverlayBatch batch;
  const Color green(0.0f, 1.0f, 0.0f, 1.0f);
  // The triangle covers the corner of the screen: (2, 2) is inside, since 2 + 2 is less than 10,
  // while (32, 48) is far outside and shows the clear colour where the culled cube would be.
  batch.vertices = {{{0, 0}, {0, 0}, green}, {{10, 0}, {1, 0}, green}, {{0, 10}, {0, 1}, green}};
  Overlay::Add(batch);
  RenderSystem::DrawFrame();
  // Drawing uses up the batches, so an overlay has to be added again for each frame.
  EXPECT_TRUE(Overlay::Batches().empty());
  std::vector<Color32> pixels;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(ScreenCapture::ReadScreen(pixels, width, height));
  EXPECT_EQ(Pixel(pixels, 32, 48), Color32(0, 0, 255, 255));
  EXPECT_EQ(Pixel(pixels, 2, 2), Color32(0, 255, 0, 255));
}

TEST_F(ScreenshotTest, ATextureIsUploadedOnlyWhenItsPixelsChanged) {
  auto texture = MakeRef<Texture2D>(1, 1);
  cube->GetComponent<MeshRenderer>()->GetMaterial()->SetMainTexture(texture);
  // Sets the one pixel, applies, draws, and returns the running total of uploads, so that a
  // frame's own uploads are the difference between two totals.
  const auto frame = [&](Color pixel) {
    texture->SetPixel(0, 0, pixel);
    texture->Apply();
    RenderSystem::DrawFrame();
    return gl->TextureUploads();
  };
  const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
  // This total is only the baseline for the counts below. Applying the same grey again must not
  // raise it, although Apply was called; white raises it by one.
  const std::uint64_t first = frame(grey);
  EXPECT_GE(first, 1u);
  EXPECT_EQ(frame(grey), first);
  EXPECT_EQ(frame(grey), first);
  EXPECT_EQ(frame(Color::white), first + 1);
  texture->RawRgba()[0] = 7;  // written behind its back: counts as a change
  texture->Apply();
  RenderSystem::DrawFrame();
  EXPECT_EQ(gl->TextureUploads(), first + 2);
}

TEST_F(ScreenshotTest, FadeMaterialsBlendOverTheBackground) {
  auto material = cube->GetComponent<MeshRenderer>()->GetMaterial();
  material->SetRenderMode(RenderMode::Fade);
  material->SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
  RenderSystem::DrawFrame();
  std::vector<Color32> pixels;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(ScreenCapture::ReadScreen(pixels, width, height));
  const Color32 centre = Pixel(pixels, 32, 48);
  // Half of red over half of blue gives 255 * 0.5 = 127.5 in both channels; the tolerance of 2
  // allows for rounding in the blend.
  EXPECT_NEAR(centre.r, 128, 2);
  EXPECT_NEAR(centre.b, 128, 2);
}

}  // namespace
}  // namespace eng
