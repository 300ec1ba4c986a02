/*
 * Keeps the latest logged error as text and fades it out. The log hook, held from enable to
 * disable, feeds HandleLog, which sets dt to 0; each frame advances dt and turns it into the alpha
 * that OnGui's label is drawn with.
 */
#include "game/hud/exception_handler.hpp"

#include <vector>

#include "engine/core/enum_table.hpp"
#include "engine/core/platform.hpp"
#include "engine/math/scalar.hpp"
#include "engine/ui/gui.hpp"

void ExceptionHandler::HandleLog(const eng::String& logStr, const eng::String& stackTrace, eng::LogType type) {
  if (type != eng::LogType::Error && type != eng::LogType::Exception) return;
  if (eng::Platform::IsEditor()) return;
  error = eng::Log::Format(u"{0}: {1}\n{2}", {eng::EnumName(type), logStr, stackTrace});
  dt = 0;
}

eng::Ref<eng::Texture2D> ExceptionHandler::FillTexture(int width, int height, eng::Color color) {
  auto texture = eng::MakeRef<eng::Texture2D>(width, height);
  const std::vector<eng::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                         eng::Color32(color));
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

void ExceptionHandler::OnCreate() {
  // Starts at the end of the fade, so nothing shows before the first message.
  dt = time;
  style.wordWrap = true;
  background = FillTexture(1, 1, bc);
  style.normal.background = background;
}

void ExceptionHandler::OnEnable() {
  // The Present check drops messages that arrive once this object is gone.
  hook = eng::Log::AddHook([self = eng::Ref<ExceptionHandler>::FromThis(this)](
                               const eng::String& message, const eng::String& stackTrace, eng::LogType type) {
    if (self.Present()) self->HandleLog(message, stackTrace, type);
  });
}

void ExceptionHandler::OnDisable() { eng::Log::RemoveHook(hook); }

void ExceptionHandler::OnFrame() {
  dt = eng::Mathf::Clamp(dt + Dt(), 0.0f, time);
  // With time 3, a dt of 1.5 evaluates the curve at 0.5; time must not be zero.
  t = curve.Evaluate(dt / time);
  style.fontSize = fontSize;
  style.normal.textColor = eng::Color(fc.r, fc.g, fc.b, fc.a * t);
  background->SetPixel(0, 0, eng::Color(bc.r, bc.g, bc.b, bc.a * t));
  background->Apply();
}

void ExceptionHandler::OnGui() { eng::GuiLayout::Label(error, style); }
