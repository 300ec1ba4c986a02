// Feeds arbitrary text to every toolkit parser, and as a composite format.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/text.hpp"
#include "fuzz/fuzz_guard.hpp"
#include "toolkit/data/string_format.hpp"
#include "toolkit/data/string_ops.hpp"
#include "toolkit/data/string_parsers.hpp"

namespace {

// The first four calls stand outside Guarded, so even an eng::Error from them would end the run as
// a finding; the others may reject the text that way.
void ParseAll(std::u16string_view text) {
  using namespace Velmor;
  (void)ExtStr::I(text);
  (void)ExtStr::F(text);
  (void)ExtStr::B(text);
  (void)ExtStr::Hex(text);
  Guarded([&] { (void)ExtStr::C(text); });
  Guarded([&] { (void)ExtStr::Q(text); });
  Guarded([&] { (void)ExtStr::V2(text); });
  Guarded([&] { (void)ExtStr::V2I(text); });
  Guarded([&] { (void)ExtStr::V3(text); });
  Guarded([&] { (void)ExtStr::V3I(text); });
  Guarded([&] { (void)ExtStr::V4(text); });
  Guarded([&] { (void)ExtStr::IntList(text); });
  Guarded([&] { (void)ExtStr::Tf(text, true); });
  Guarded([&] { (void)ExtStr::RgxSplitSpc(text); });
  Guarded([&] { (void)ExtStr::Pc(text); });
  // Here the text is the format itself, with a negative integer, a very large float and a string
  // as its arguments.
  Guarded([&] { (void)ExtStr::Format(text, -1234, 3.4e38f, u"x"); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes once as UTF-8 and once as raw 16-bit units (lone surrogates included).
  ParseAll(eng::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size)));
  // Integer division drops an odd last byte: 5 bytes give 2 units, which keeps the index 2 * i + 1
  // below size.
  std::u16string units(size / 2, u'\0');
  // Low byte first on any host: 0x41 then 0x00 gives u'A'.
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  ParseAll(units);
  return 0;
}
