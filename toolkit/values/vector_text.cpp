// The text forms S of the vector and quaternion extensions.
#include "toolkit/values/float_text.hpp"
#include "toolkit/values/int_vector_extensions.hpp"
#include "toolkit/values/quaternion_extensions.hpp"
#include "toolkit/values/vector2_extensions.hpp"
#include "toolkit/values/vector3_extensions.hpp"
#include "toolkit/values/vector4_extensions.hpp"

namespace Velmor {

// Components go to TupleText in storage order, so the tuple format and the use of the culture are
// decided there for all six types.
eng::String ExtV2::S(eng::Vector2 a, const Culture& culture) { return TupleText({a.x, a.y}, culture); }
eng::String ExtV3::S(eng::Vector3 a, const Culture& culture) { return TupleText({a.x, a.y, a.z}, culture); }
// The default culture stands only in the header's declaration, as C++ doesn't allow it to be
// repeated here.
eng::String ExtV4::S(eng::Vector4 a, const Culture& culture) { return TupleText({a.x, a.y, a.z, a.w}, culture); }
eng::String ExtV2I::S(eng::Vector2Int a, const Culture& culture) { return TupleText({a.x, a.y}, culture); }
eng::String ExtV3I::S(eng::Vector3Int a, const Culture& culture) { return TupleText({a.x, a.y, a.z}, culture); }
// Writes the raw components, not angles, so a quaternion reads the same as a Vector4 with equal
// values.
eng::String ExtQ::S(eng::Quaternion a, const Culture& culture) { return TupleText({a.x, a.y, a.z, a.w}, culture); }

}  // namespace Velmor
