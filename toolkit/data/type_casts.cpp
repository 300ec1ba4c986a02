/*
 * Converts flags and numbers to texts and to each other, leaving tolerance, rounding and number
 * texts to shared helpers; TimeS splits its whole seconds into fields itself.
 */
#include "toolkit/data/type_casts.hpp"

#include <cstdint>
#include <cstdio>

#include "engine/math/numeric.hpp"
#include "toolkit/values/float_text.hpp"
#include "toolkit/values/scalar_compare.hpp"
#include "toolkit/values/scalar_rounding.hpp"

namespace Velmor::ExtTypeCast {

eng::String S(bool a) { return a ? u"True" : u"False"; }
eng::String S(int a) { return IntText(a); }
bool B(float a) noexcept { return M::Apx(a, 1.0f); }
int I(float a) noexcept { return eng::ToInt(a); }
eng::String S(float a) { return FloatText(a); }
int Frm(float a) noexcept { return eng::ToInt(a * 60.0f); }

eng::String TimeS(float a) {
  std::int64_t total = M::FloorI(a);
  const bool negative = total < 0;
  // The sign comes off before the fields are taken, since remainders of a negative total would be
  // negative too.
  if (negative) total = -total;
  const std::int64_t days = total / 86400;
  char buffer[48];
  const int hours = static_cast<int>(total / 3600 % 24);
  const int minutes = static_cast<int>(total / 60 % 60);
  const int seconds = static_cast<int>(total % 60);
  if (days > 0) {
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02d:%02d:%02d", negative ? "-" : "", static_cast<long long>(days),
                  hours, minutes, seconds);
  } else {
    std::snprintf(buffer, sizeof buffer, "%s%02d:%02d:%02d", negative ? "-" : "", hours, minutes, seconds);
  }
  // For a total of 125 the buffer holds 00:02:05, and cutting 3 units drops the hours field and
  // its colon, giving 02:05.
  return eng::FromUtf8(buffer).substr(3);
}

}  // namespace Velmor::ExtTypeCast
