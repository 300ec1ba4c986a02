// Feeds arbitrary text to the arithmetic expression evaluator.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/text.hpp"
#include "fuzz/fuzz_guard.hpp"
#include "toolkit/values/expression.hpp"

// Decoding happens inside the guard too, so an eng::Error from either step ends the run normally;
// the computed value is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Guarded([&] { (void)Velmor::M::Evaluate(eng::FromUtf8(bytes)); });
  return 0;
}
