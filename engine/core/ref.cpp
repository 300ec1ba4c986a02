/*
 * Builds the messages for the exceptions a bad handle raises, one for a null handle and two for a
 * destroyed object.
 */
#include "engine/core/ref.hpp"

#include "engine/core/type_name.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

void ThrowNullReference(const std::type_info& type) {
  throw NullReference("a null handle of " + TypeName(type) + " was used");
}

void ThrowMissingReference(const Object& object) {
  // Reads the run-time type and the name from the object itself, so its memory must still be
  // there.
  throw MissingReference("the " + TypeName(typeid(object)) + " \"" + ToUtf8(object.Name()) +
                         "\" has been destroyed but is still used through a handle");
}

void ThrowMissingReference(const std::type_info& type) {
  throw MissingReference("a " + TypeName(type) + " has been destroyed but is still used through a handle");
}

}  // namespace eng
