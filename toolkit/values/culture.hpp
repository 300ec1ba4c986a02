#pragma once
// The number symbols of a culture, as the toolkit's number texts use them. The invariant culture
// (".", "-", "+", "NaN", "Infinity") is the default everywhere; others come from ICU's locale data.
#include <string>
#include <string_view>

#include "engine/core/text.hpp"

namespace Velmor {

struct Culture {
  std::string name;  // "" for the invariant culture, else the ICU locale id
  eng::String decimalSeparator = u".";
  eng::String negativeSign = u"-";
  eng::String positiveSign = u"+";
  eng::String nanSymbol = u"NaN";
  eng::String infinitySymbol = u"Infinity";

  static const Culture& Invariant();
  // The symbols of an ICU locale id ("de-DE", "fr_FR"); ids without data of their own get ICU's
  // fallback (root) symbols. ICU failing to load the symbols raises eng::ArgumentError.
  static Culture Of(std::string_view localeId);
};

}  // namespace Velmor
