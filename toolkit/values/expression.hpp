#pragma once
// M::Evaluate: the value of an arithmetic expression text, such as "1 + 2 * 3".
#include <string_view>

namespace Velmor::M {

// Grammar: decimal numbers (with '.', optional exponent), unary + and -, * and / before + and -,
// parentheses nested at most 64 deep, white space between tokens. Computed in double, returned as
// float. Malformed text raises eng::FormatError naming the position.
float Evaluate(std::u16string_view exp);

}  // namespace Velmor::M
