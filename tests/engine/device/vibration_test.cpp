/*
 * Checks what the vibration recorder keeps for a plain and a patterned request, and that both
 * Clear and an engine reset empty it. The record is static, so the first test resets the engine
 * before counting.
 */
#include "engine/device/vibration.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.hpp"

namespace {

TEST(Vibration, RecordsRequestsInOrderUntilCleared) {
  eng::Engine::Reset();
  eng::Vibration::Vibrate(15);
  const std::vector<long long> pattern = {10, 10};
  eng::Vibration::Vibrate(pattern, 1);
  const auto& requests = eng::Vibration::Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].milliseconds, 15);
  // A plain request is told apart by its empty pattern and a repeat of -1.
  EXPECT_TRUE(requests[0].pattern.empty());
  EXPECT_EQ(requests[0].repeat, -1);
  EXPECT_EQ(requests[1].pattern, pattern);
  EXPECT_EQ(requests[1].repeat, 1);
  eng::Vibration::Clear();
  EXPECT_TRUE(eng::Vibration::Requests().empty());
}

TEST(Vibration, EngineResetForgetsTheRequests) {
  eng::Vibration::Vibrate(15);
  eng::Engine::Reset();
  EXPECT_TRUE(eng::Vibration::Requests().empty());
}

}  // namespace
