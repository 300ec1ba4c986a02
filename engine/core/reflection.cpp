/*
 * Holds one table of fields, methods and sequence methods per registered type, in a registry made
 * on first use, and looks members up by name. Table finds or makes a type's entry, which a
 * ClassBuilder then fills; the lookups share one search and return pointers into those entries.
 * The two checks reject a value of the wrong type before a setter or maker runs.
 */
#include "engine/core/reflection.hpp"

#include <unordered_map>

#include "engine/core/type_name.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng {

namespace {

struct Registry {
  std::vector<std::unique_ptr<ClassInfo>> classes;  // registration order
  std::unordered_map<std::type_index, ClassInfo*> byType;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

// The exact type's table first, then every other table the object belongs to, in registration order.
template <class Member>
const Member* Find(const Object& target, std::string_view name, std::deque<Member> ClassInfo::*list) {
  auto& registry = GetRegistry();
  const auto search = [&](const ClassInfo& info) -> const Member* {
    for (const auto& member : info.*list)
      if (member.Name() == name) return &member;
    return nullptr;
  };
  const auto exact = registry.byType.find(std::type_index(typeid(target)));
  if (exact != registry.byType.end())
    if (const auto* found = search(*exact->second)) return found;
  // Goes by registration, not by closeness: if A and its child B both have a field hp and A came
  // first, an object of an unregistered child of B gets A's.
  for (const auto& info : registry.classes) {
    if (exact != registry.byType.end() && info.get() == exact->second) continue;
    if (!info->isInstance(target)) continue;
    if (const auto* found = search(*info)) return found;
  }
  return nullptr;
}

}  // namespace

void FieldInfo::CheckType(const std::type_info& type) const {
  // An empty std::any reports void as its type, so SetAny without a value throws here too.
  if (std::type_index(type) != type_)
    throw TypeMismatch("field \"" + name_ + "\" is not of type " + TypeName(type));
}

void SequenceMethodInfo::CheckValue(const std::any& value) const {
  // No value passes for both kinds of method. A held value is never of type void, so whatever is
  // given to a method that takes none throws below.
  if (!value.has_value() || value.type() == *valueType_) return;
  const std::string given = ", given a " + TypeName(value.type());
  if (*valueType_ == typeid(void)) throw TypeMismatch("sequence method \"" + name_ + "\" takes no value" + given);
  throw TypeMismatch("sequence method \"" + name_ + "\" takes a " + TypeName(*valueType_) + given);
}

ClassInfo& Reflection::Table(const std::type_info& type, std::function<bool(const Object&)> isInstance) {
  auto& registry = GetRegistry();
  const std::type_index key(type);
  if (const auto it = registry.byType.find(key); it != registry.byType.end()) return *it->second;
  // Builders keep a pointer to the ClassInfo, so each is allocated on its own and stays put while
  // the vector grows; byType only borrows it.
  registry.classes.push_back(std::make_unique<ClassInfo>(ClassInfo{key, std::move(isInstance), {}, {}, {}, false}));
  registry.byType[key] = registry.classes.back().get();
  return *registry.classes.back();
}

const FieldInfo* Reflection::FindField(const Object& target, std::string_view name) {
  return Find(target, name, &ClassInfo::fields);
}

const FieldInfo* Reflection::FindField(const Object& target, std::u16string_view name) {
  const std::string utf8 = ToUtf8(name);
  return FindField(target, std::string_view(utf8));
}

const MethodInfo* Reflection::FindMethod(const Object& target, std::string_view name) {
  return Find(target, name, &ClassInfo::methods);
}

const SequenceMethodInfo* Reflection::FindSequence(const Object& target, std::string_view name) {
  return Find(target, name, &ClassInfo::sequences);
}

}  // namespace eng
