#include "toolkit/scene/ext_go_paths.hpp"

#include <vector>

#include "toolkit/data/regex.hpp"
#include "toolkit/data/string_parsers.hpp"

namespace Velmor::ExtGo::detail {

eng::Ref<eng::Transform> ChildAt(eng::Ref<eng::Transform> tf, std::span<const int> childs) {
  for (const int i : childs) tf = tf->GetChild(i);
  return tf;
}

// Every piece between runs of non-digits is an index, read before the first step: a separator at either end
// leaves an empty piece, which fails with FormatError, and an index beyond 32 bits with Overflow.
eng::Ref<eng::Transform> ChildAt(eng::Ref<eng::Transform> tf, std::u16string_view childs) {
  if (childs.empty()) return tf;
  const std::vector<eng::String> pieces = Rgx::Split(childs, u"\\D+");
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) indices.push_back(ExtStr::StrI(pieces, i));
  return ChildAt(std::move(tf), indices);
}

eng::Ref<eng::Transform> ChildNamed(eng::Ref<eng::Transform> tf, std::span<const std::u16string_view> childs) {
  for (const auto name : childs) tf = tf->Find(name);
  return tf;
}

eng::Ref<eng::Transform> ParentAt(eng::Ref<eng::Transform> tf, int par) {
  tf = tf->Parent();
  for (int i = 0; i < par; ++i) tf = tf->Parent();
  return tf;
}

eng::Ref<eng::Transform> ParentNamed(eng::Ref<eng::Transform> tf, std::u16string_view par) {
  while (tf.Present() && tf->GetSceneObject()->Name() != par) tf = tf->Parent();
  return tf;
}

}  // namespace Velmor::ExtGo::detail
