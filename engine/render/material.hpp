#pragma once
// A material: a name, named colour, float, int and texture properties, keywords and a render queue.
// The main colour is the colour property "_Color", the main texture the texture property "_MainTex".
// The blend of a material comes from its int properties "_SrcBlend", "_DstBlend" (0 zero, 1 one,
// 5 source alpha, 10 one minus source alpha) and "_ZWrite", and the keyword "_ALPHATEST_ON" (cut at "_Cutoff").
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/render/texture2d.hpp"

namespace eng {

enum class RenderMode { Opaque, Cutout, Fade, Transparent };

class Material : public Object {
 public:
  // White, opaque, the shader's own queue.
  Material();
  explicit Material(String name);
  // A copy with its own properties (same name).
  Material(const Material& other) = default;

  Color GetColor() const { return GetColor("_Color"); }
  void SetColor(Color color) { SetColor("_Color", color); }
  // Unset colours read as (0, 0, 0, 0), floats and ints as 0, textures as null.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color color);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  Ref<Texture2D> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Ref<Texture2D> texture);
  Ref<Texture2D> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Ref<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }
  bool HasProperty(std::string_view name) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  // -1 is the shader's own queue (2000).
  int RenderQueue() const noexcept { return renderQueue_; }
  void SetRenderQueue(int queue) noexcept { renderQueue_ = queue; }
  int EffectiveRenderQueue() const noexcept { return renderQueue_ < 0 ? 2000 : renderQueue_; }

  // Sets blend properties, keywords and queue: Opaque 1/0/1, -1; Cutout 1/0/1 with alpha test, 2450;
  // Fade 5/10/0 with alpha blend, 3000; Transparent 1/10/0 with premultiplied alpha, 3000.
  void SetRenderMode(RenderMode mode);
  // Blended (destination factor not zero): drawn after the opaque objects, back to front.
  bool IsBlended() const { return GetInt("_DstBlend") != 0; }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, Ref<Texture2D>, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  int renderQueue_ = -1;
};

}  // namespace eng
