/*
 * Turns a mangled type name into a short readable one, falling back to the raw name if demangling
 * fails.
 */
#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // The marker is 23 characters long. It must go first, as its space would end a word below.
  for (std::size_t at; (at = full.find("(anonymous namespace)::")) != std::string::npos;) full.erase(at, 23);
  // Drop every namespace qualifier: keep the part after the last "::" outside template brackets.
  std::string out;
  std::string word;
  for (char c : full) {
    // "eng::Ref<eng::Transform>" becomes "Ref<Transform>": each colon discards the word before it.
    if (c == ':') {
      word.clear();
      continue;
    }
    word += c;
    if (c == '<' || c == '>' || c == ',' || c == ' ') {
      out += word;
      word.clear();
    }
  }
  return out + word;
}

}  // namespace eng
