#pragma once
// Runs f and lets the tree's own error kinds pass: a parser may reject its input. Anything else (a crash, a hang,
// undefined behaviour, another exception) is a finding.
#include "engine/errors/error_kinds.hpp"

template <class F>
void Guarded(F f) {
  try {
    f();
  } catch (const eng::Error&) {
  }
}
