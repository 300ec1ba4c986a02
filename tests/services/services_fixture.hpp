#pragma once
// A harness with the scripted channel SDK installed and the facade made.
#include <gtest/gtest.h>

#include "engine/app/harness.hpp"
#include "services/sdk_manager.hpp"
#include "tests/engine/device/fake_channel.hpp"

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() : fake(FakeChannel::Install()), sdk(SDKManager::Instance()) {}

  eng::Harness harness;
  FakeChannel& fake;
  eng::Ref<SDKManager> sdk;
};
