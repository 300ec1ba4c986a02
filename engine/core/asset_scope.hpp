#pragma once
// While an AssetScope lives, new scene objects are templates outside the scene: no callbacks, not found by
// scene searches, never destroyed by scene loads.
namespace eng {

class AssetScope {
 public:
  AssetScope() noexcept;
  ~AssetScope();
  AssetScope(const AssetScope&) = delete;
  AssetScope& operator=(const AssetScope&) = delete;

  static bool Active() noexcept;
};

}  // namespace eng
