#pragma once
// Raised when the store file cannot be opened, read or written; the message names the file.
#include "engine/errors/error_kinds.hpp"

namespace eng {

struct StoreError : Error {
  using Error::Error;
};

}  // namespace eng
