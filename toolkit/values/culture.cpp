/*
 * Supplies the symbol sets that number texts are written with: one shared invariant set made from
 * the struct's defaults, and sets read from ICU for a given locale id. Of keeps no cache of its
 * own, so each call builds a new Culture.
 */
#include "toolkit/values/culture.hpp"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "engine/errors/error_kinds.hpp"

namespace Velmor {

namespace {

eng::String Symbol(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  const icu::UnicodeString& text = symbols.getConstSymbol(which);
  // Passes the length because an ICU buffer need not end in a null and a symbol may be longer than
  // one UTF-16 unit.
  return eng::String(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture invariant{};
  return invariant;
}

Culture Culture::Of(std::string_view localeId) {
  // Locale takes a C string, and a string_view need not be null-terminated.
  const std::string id(localeId);
  icu::Locale locale(id.c_str());
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(locale, status);
  // Falling back to root data sets only a warning status, which U_FAILURE lets through.
  if (locale.isBogus() || U_FAILURE(status)) {
    throw eng::ArgumentError("Culture: no number symbols for locale \"" + id + "\"");
  }
  Culture culture;
  culture.name = id;
  culture.decimalSeparator = Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  culture.negativeSign = Symbol(symbols, icu::DecimalFormatSymbols::kMinusSignSymbol);
  culture.positiveSign = Symbol(symbols, icu::DecimalFormatSymbols::kPlusSignSymbol);
  culture.nanSymbol = Symbol(symbols, icu::DecimalFormatSymbols::kNaNSymbol);
  culture.infinitySymbol = Symbol(symbols, icu::DecimalFormatSymbols::kInfinitySymbol);
  return culture;
}

}  // namespace Velmor
