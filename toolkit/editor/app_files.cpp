/*
 * Exports mesh texts, screenshots and sprite border lines, leaving paths and text files to IO
 * while the engine writes the image.
 */
#include "toolkit/editor/app_files.hpp"

#include <filesystem>
#include <utility>

#include "engine/render/render_system.hpp"
#include "toolkit/editor/io.hpp"
#include "toolkit/scene/app_exports.hpp"
#include "toolkit/values/float_text.hpp"

namespace Velmor::A {

void MeshFile(const eng::Ref<eng::MeshHolder>& mf, std::u16string_view name) { IO::CrtFile(name, MeshStr(mf)); }

void Screenshot(std::u16string_view path, std::u16string_view name) {
  const eng::String file = eng::String(path) + u"/" + eng::String(name) + u".png";
  // The target is worked out before the folder is made, so if this throws, no folder is created.
  std::filesystem::path target = IO::WritablePath(file);
  IO::CheckCrtDir(path);
  eng::ScreenCapture::CaptureScreenshot(std::move(target));
}

void SetSprBorder(std::u16string_view path, eng::Vector4 border) {
  // The line repeats its name because SetMetaLine's match covers the name as well as the value.
  IO::SetMetaLine(path, u"spriteBorder",
                  u"spriteBorder: {x: " + FloatText(border.x) + u", y: " + FloatText(border.y) + u", z: " +
                      FloatText(border.z) + u", w: " + FloatText(border.w) + u"}");
}

}  // namespace Velmor::A
