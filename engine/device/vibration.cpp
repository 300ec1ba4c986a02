#include "engine/device/vibration.hpp"

namespace eng {

namespace {

std::vector<VibrationRequest>& Recorded() {
  static std::vector<VibrationRequest> requests;
  return requests;
}

}  // namespace

void Vibration::Vibrate(long long milliseconds) { Recorded().push_back({milliseconds, {}, -1}); }

void Vibration::Vibrate(std::span<const long long> pattern, int repeat) {
  Recorded().push_back({0, std::vector<long long>(pattern.begin(), pattern.end()), repeat});
}

const std::vector<VibrationRequest>& Vibration::Requests() { return Recorded(); }

void Vibration::Clear() { Recorded().clear(); }

}  // namespace eng
