/*
 * Gives an int's decimal digits, with a minus sign when negative.
 */
#include "engine/core/enum_table.hpp"

#include <string>

namespace eng::detail {

String EnumNumberText(int value) {
  const std::string digits = std::to_string(value);
  return String(digits.begin(), digits.end());
}

}  // namespace eng::detail
