#pragma once
// The error kinds the whole tree raises. Each carries a UTF-8 message.
#include <stdexcept>
#include <string>

namespace eng {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

#define ENG_ERROR_KIND(Name) \
  struct Name : Error {      \
    using Error::Error;      \
  }

ENG_ERROR_KIND(NullReference);       // a null handle was used
ENG_ERROR_KIND(MissingReference);    // a destroyed object was used through its handle
ENG_ERROR_KIND(ArgumentError);       // an argument is invalid (bad pattern, bad probability, ...)
ENG_ERROR_KIND(ArgumentOutOfRange);  // an index or count lies outside its range
ENG_ERROR_KIND(IndexOutOfRange);     // an item past the end of a list, array or text was read
ENG_ERROR_KIND(FormatError);         // malformed text given to a parser
ENG_ERROR_KIND(TypeMismatch);        // a value of another type than the one asked for
ENG_ERROR_KIND(DivideByZero);        // integer division or remainder by zero
ENG_ERROR_KIND(Overflow);            // INT_MIN / -1 and other results that do not fit
ENG_ERROR_KIND(InvalidOperation);    // the call is not valid in the object's current state
ENG_ERROR_KIND(KeyNotFound);         // a lookup by key found nothing where something is required

#undef ENG_ERROR_KIND

}  // namespace eng
