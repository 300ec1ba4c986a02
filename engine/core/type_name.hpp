#pragma once
// Readable names of run-time types.
#include <string>
#include <typeinfo>

namespace eng {

// The type's name without namespaces or template arguments' namespaces: "eng::Transform" gives "Transform".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace eng
