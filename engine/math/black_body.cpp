// Black-body colour: Tanner Helland's fit of the CIE 1964 10-degree colour matching data,
// returning sRGB-encoded channels in [0, 1].
#include <cmath>

#include "engine/math/color.hpp"
#include "engine/math/scalar.hpp"

namespace eng {

Color Mathf::CorrelatedColorTemperatureToRGB(float kelvin) noexcept {
  if (std::isnan(kelvin)) kelvin = 6600.0f;
  const double t = Clamp(kelvin, 1000.0f, 40000.0f) / 100.0;
  double r, g, b;
  if (t <= 66.0) {
    r = 255.0;
    g = 99.4708025861 * std::log(t) - 161.1195681661;
  } else {
    r = 329.698727446 * std::pow(t - 60.0, -0.1332047592);
    g = 288.1221695283 * std::pow(t - 60.0, -0.0755148492);
  }
  if (t >= 66.0) {
    b = 255.0;
  } else if (t <= 19.0) {
    b = 0.0;
  } else {
    b = 138.5177312231 * std::log(t - 10.0) - 305.0447927307;
  }
  auto channel = [](double v) { return Clamp01(static_cast<float>(v / 255.0)); };
  return {channel(r), channel(g), channel(b), 1.0f};
}

}  // namespace eng
