/*
 * Forwards each vector, quaternion and colour overload of tS to the text helper of its type.
 * Defining them here keeps those helpers out of the header, whose joining templates still reach
 * the overloads through their declarations.
 */
#include "toolkit/data/value_texts.hpp"

#include "toolkit/values/colour_operations.hpp"
#include "toolkit/values/int_vector_extensions.hpp"
#include "toolkit/values/quaternion_extensions.hpp"
#include "toolkit/values/vector2_extensions.hpp"
#include "toolkit/values/vector3_extensions.hpp"
#include "toolkit/values/vector4_extensions.hpp"

namespace Velmor::ExtTypeCast {

eng::String tS(eng::Vector2 a) { return ExtV2::S(a); }
eng::String tS(eng::Vector3 a) { return ExtV3::S(a); }
eng::String tS(eng::Vector4 a) { return ExtV4::S(a); }
eng::String tS(eng::Vector2Int a) { return ExtV2I::S(a); }
eng::String tS(eng::Vector3Int a) { return ExtV3I::S(a); }
eng::String tS(eng::Quaternion a) { return ExtQ::S(a); }
eng::String tS(eng::Color a) { return ExtC::tS(a); }

}  // namespace Velmor::ExtTypeCast
