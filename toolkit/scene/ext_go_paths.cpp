#include "toolkit/scene/ext_go_paths.hpp"

#include "toolkit/data/string_parsers.hpp"

namespace Velmor::ExtGo::detail {

eng::Ref<eng::Transform> ChildAt(eng::Ref<eng::Transform> tf, std::span<const int> childs) {
  for (const int i : childs) tf = tf->GetChild(i);
  return tf;
}

eng::Ref<eng::Transform> ChildAt(eng::Ref<eng::Transform> tf, std::u16string_view childs) {
  return ChildAt(std::move(tf), ExtStr::IntArr(childs));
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
