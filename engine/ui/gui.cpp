/*
 * Draws labels, boxes and textures immediately, as tinted triangles in the overlay. Each drawing
 * call builds its meshes in a y-up box of its rectangle's size, multiplies in the current colour,
 * maps them to screen pixels through the current matrix and flushes its own batcher. Colour,
 * matrix and layout position live in the UI module's state, so a change affects only later calls
 * until BeginPass resets them.
 */
#include "engine/ui/gui.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/platform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/ui/text_mesh_builder.hpp"
#include "engine/ui/ui_batcher.hpp"
#include "engine/ui/ui_state.hpp"

namespace eng {
namespace {

using detail::ModuleState;
using detail::UiState;

// From a y-up box of rect's size, with its origin at rect's lower-left corner, to screen pixels.
Matrix4x4 BoxToScreen(const Rect& rect) {
  // Both mirrors are needed because the GUI matrix works in y-down coordinates while boxes and
  // screen are y-up. On a 600-pixel-high screen with an identity matrix, a rect at y 10 with
  // height 20 maps box y 0 to GUI y 30 and screen y 570, and box y 20 to GUI y 10 and screen y
  // 590.
  const auto h = static_cast<float>(Platform::ScreenHeight());
  const Matrix4x4 mirror = Matrix4x4::Scale(Vector3(1, -1, 1));
  const Matrix4x4 guiToScreen = Matrix4x4::Translate(Vector3(0, h, 0)) * mirror;
  const Matrix4x4 boxToGui = Matrix4x4::Translate(Vector3(rect.x, rect.y + rect.height, 0)) * mirror;
  return guiToScreen * ModuleState<UiState>().gui.matrix * boxToGui;
}

void Tint(UiMesh& mesh) {
  const Color tint = ModuleState<UiState>().gui.color;
  for (OverlayVertex& v : mesh.vertices) v.color = v.color * tint;
}

void DrawQuad(UiBatcher& batcher, const Rect& rect, const Ref<Texture2D>& texture) {
  UiMesh mesh{texture, {}};
  AddQuad(mesh.vertices, Rect(0, 0, rect.width, rect.height), Rect(0, 0, 1, 1), Color::white);
  Tint(mesh);
  batcher.Add(mesh, BoxToScreen(rect));
}

// The background is added before the glyphs so that the text comes after it. The content offset
// moves only the text box, which keeps the rectangle's full size for alignment and wrapping.
void DrawLabel(const Rect& rect, const GuiContent& content, const GuiStyle& style) {
  UiBatcher batcher;
  if (!style.normal.background.IsNull()) DrawQuad(batcher, rect, style.normal.background);
  if (!content.text.empty()) {
    const Rect box(rect.x + style.contentOffset.x, rect.y + style.contentOffset.y, rect.width, rect.height);
    std::vector<UiMesh> meshes;
    AppendGlyphMeshes(LayoutText(content.text, style.Settings(), box.size()), Vector2::zero, meshes);
    const Matrix4x4 toScreen = BoxToScreen(box);
    for (UiMesh& mesh : meshes) {
      Tint(mesh);
      batcher.Add(mesh, toScreen);
    }
  }
  batcher.Flush();
}

}  // namespace

void Gui::Label(const Rect& rect, const GuiContent& content, const GuiStyle& style) { DrawLabel(rect, content, style); }
void Gui::Label(const Rect& rect, const GuiContent& content) { DrawLabel(rect, content, DefaultLabelStyle()); }
void Gui::Box(const Rect& rect, const GuiContent& content, const GuiStyle& style) { DrawLabel(rect, content, style); }
void Gui::Box(const Rect& rect, const GuiContent& content) { DrawLabel(rect, content, DefaultBoxStyle()); }

void Gui::DrawTexture(const Rect& rect, const Ref<Texture2D>& texture) {
  if (texture.IsNull()) return;
  UiBatcher batcher;
  DrawQuad(batcher, rect, texture);
  batcher.Flush();
}

Color Gui::GetColor() noexcept { return ModuleState<UiState>().gui.color; }
void Gui::SetColor(Color color) noexcept { ModuleState<UiState>().gui.color = color; }
// This refers to the live state: a caller that wants to restore the matrix later must copy it
// before changing it.
const Matrix4x4& Gui::GetMatrix() noexcept { return ModuleState<UiState>().gui.matrix; }
void Gui::SetMatrix(const Matrix4x4& matrix) noexcept { ModuleState<UiState>().gui.matrix = matrix; }

// The rotation is multiplied on the left, so it acts after the matrix already set and the pivot is
// a point in that matrix's output. After a translation by (100, 0), pivot (100, 0) turns things
// about the moved origin.
void Gui::RotateAroundPivot(float angle, Vector2 pivot) {
  const Vector3 p(pivot.x, pivot.y, 0);
  Matrix4x4& matrix = ModuleState<UiState>().gui.matrix;
  matrix = Matrix4x4::Translate(p) * Matrix4x4::Rotate(Quaternion::Euler(0, 0, angle)) * Matrix4x4::Translate(-p) *
           matrix;
}

const GuiStyle& Gui::DefaultLabelStyle() {
  static const GuiStyle style = [] {
    GuiStyle s;
    s.normal.textColor = Color(0.9f, 0.9f, 0.9f, 1.0f);
    return s;
  }();
  return style;
}

// Its texture is an asset of the engine: the style is the UI module's, made again after Engine::Reset.
const GuiStyle& Gui::DefaultBoxStyle() {
  // Built on first use and stored only once complete. The single texel is stretched over the box,
  // so it serves a rectangle of any size.
  auto& style = ModuleState<UiState>().boxStyle;
  if (!style) {
    GuiStyle s;
    s.normal.textColor = Color(0.9f, 0.9f, 0.9f, 1.0f);
    s.alignment = TextAnchor::UpperCenter;
    const detail::AssetLifeScope life(detail::AssetLife::Engine);
    s.normal.background = MakeRef<Texture2D>(1, 1);
    s.normal.background->SetPixel(0, 0, Color(0.1f, 0.1f, 0.1f, 0.6f));
    s.normal.background->Apply();
    style = std::move(s);
  }
  return *style;
}

void Gui::BeginPass() { ModuleState<UiState>().gui = detail::GuiState{}; }

void GuiLayout::Label(const GuiContent& content, const GuiStyle& style) {
  detail::GuiState& state = ModuleState<UiState>().gui;
  const auto width = static_cast<float>(Platform::ScreenWidth());
  // CalcSize ignores word wrap, so a wrapping style is measured again against the screen's width.
  // The height then moves the layout down: labels 20 and 30 high put the next one at y 50.
  Vector2 size = style.CalcSize(content);
  if (style.wordWrap) size = Vector2(width, style.CalcHeight(content, width));
  Gui::Label(Rect(0, state.layoutY, size.x, size.y), content, style);
  state.layoutY += size.y;
}

void GuiLayout::Label(const GuiContent& content) { Label(content, Gui::DefaultLabelStyle()); }

}  // namespace eng
