/*
 * Checks that Engine::Reset puts the services' static state back to its defaults. The test first
 * changes each value and asserts that it did, since a reset of untouched state would prove
 * nothing, then resets and compares.
 */
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "services/ad_manager.hpp"
#include "services/sdk_manager.hpp"
#include "services/services_statics.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;

// An ad manager with a hidden health window, after its first frame.
Ref<SceneObject> StartAdsWithHealthWindow(eng::Harness& harness) {
  auto ads = SceneObject::Create(u"Ads")->AddComponent<ADManager>();
  ads->IsonHealth = true;
  ads->HealthWindows = SceneObject::Create(u"Health");
  ads->HealthWindows->SetActive(false);
  harness.Step(1);
  return ads->HealthWindows;
}

TEST(ServicesStatics, EngineResetRestoresEveryDefault) {
  eng::Harness harness;
  // Taken before the reset and read again after it, so the state has to be restored in place.
  const auto& statics = eng::detail::ModuleState<ServicesStatics>();
  EXPECT_TRUE(StartAdsWithHealthWindow(harness)->ActiveSelf());
  SceneObject::Create(u"NoAds")->AddComponent<NoAdsCanvas>();
  SDKManager::Instance();
  ASSERT_EQ(ADManager::Index, 1);
  ASSERT_FALSE(ADManager::Instance.IsNull());
  ASSERT_FALSE(NoAdsCanvas::Instance().IsNull());
  ASSERT_FALSE(statics.sdkManager.IsNull());

  eng::Engine::Reset();

  EXPECT_EQ(ADManager::Index, 0);
  EXPECT_TRUE(ADManager::Instance.IsNull());
  EXPECT_TRUE(NoAdsCanvas::Instance().IsNull());
  EXPECT_TRUE(statics.sdkManager.IsNull());
  // Index is back at 0, so the window that shows once per run must show again.
  EXPECT_TRUE(StartAdsWithHealthWindow(harness)->ActiveSelf()) << "a fresh run shows the health window again";
}

}  // namespace
