#pragma once
// The phone's vibration service, stood in for by a recorder: each request is kept, in order, for tests to read.
#include <span>
#include <vector>

namespace eng {

struct VibrationRequest {
  // The duration of a plain request; 0 for a pattern.
  long long milliseconds = 0;
  // Durations alternating off and on, beginning with an off time; empty for a plain request.
  std::vector<long long> pattern;
  // Index in the pattern to repeat from; -1 plays it once.
  int repeat = -1;
};

class Vibration {
 public:
  static void Vibrate(long long milliseconds);
  static void Vibrate(std::span<const long long> pattern, int repeat);
  static const std::vector<VibrationRequest>& Requests();
  static void Clear();
};

}  // namespace eng
