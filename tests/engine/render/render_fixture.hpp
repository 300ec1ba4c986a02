#pragma once
// A fresh engine with a known screen size and the null backend for every render test.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/platform.hpp"

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset();
    eng::Platform::SetScreenSize(540, 960);
  }
  void TearDown() override { eng::Engine::Reset(); }
};
