#pragma once
// Fields and methods by name for registered classes. A class registers them in a static member
//   static void Reflect(eng::ClassBuilder<Foo> b) { b.Field("speed", &Foo::speed).Method("Spawn", &Foo::Spawn); }
// which AddComponent runs once, or through Reflection::Register<Foo>(). A lookup searches the tables of the
// object's run-time type and of every registered class it derives from.
#include <any>
#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/sequence.hpp"

namespace eng {

class FieldInfo {
 public:
  using Getter = std::function<std::any(const Object&)>;
  using Setter = std::function<void(Object&, const std::any&)>;

  FieldInfo(std::string name, std::type_index type, bool isStatic, Getter getter, Setter setter)
      : name_(std::move(name)), type_(type), static_(isStatic), getter_(std::move(getter)),
        setter_(std::move(setter)) {}

  const std::string& Name() const noexcept { return name_; }
  std::type_index Type() const noexcept { return type_; }
  bool IsStatic() const noexcept { return static_; }

  // V must be the field's exact type, otherwise TypeMismatch. A static field ignores the target.
  template <class V>
  V Get(const Object& target) const {
    CheckType(typeid(V));
    return std::any_cast<V>(getter_(target));
  }
  template <class V>
  void Set(Object& target, const V& value) const {
    CheckType(typeid(V));
    setter_(target, std::any(value));
  }
  std::any GetAny(const Object& target) const { return getter_(target); }
  void SetAny(Object& target, const std::any& value) const {
    CheckType(value.type());
    setter_(target, value);
  }

 private:
  void CheckType(const std::type_info& type) const;

  std::string name_;
  std::type_index type_;
  bool static_;
  Getter getter_;
  Setter setter_;
};

class MethodInfo {
 public:
  MethodInfo(std::string name, std::function<void(Object&)> call) : name_(std::move(name)), call_(std::move(call)) {}
  const std::string& Name() const noexcept { return name_; }
  void Invoke(Object& target) const { call_(target); }

 private:
  std::string name_;
  std::function<void(Object&)> call_;
};

// A sequence method that takes no value (value type void) or one value of its value type.
class SequenceMethodInfo {
 public:
  using Maker = std::function<Sequence(Object&, const std::any&)>;
  SequenceMethodInfo(std::string name, const std::type_info& valueType, Maker make)
      : name_(std::move(name)), valueType_(&valueType), make_(std::move(make)) {}
  const std::string& Name() const noexcept { return name_; }
  // The sequence, given value; no value gives a method that takes one its type's default. TypeMismatch for a value
  // of another type, or for a value given to a method that takes none.
  Sequence Make(Object& target, const std::any& value) const {
    CheckValue(value);
    return make_(target, value);
  }

 private:
  void CheckValue(const std::any& value) const;

  std::string name_;
  const std::type_info* valueType_;
  Maker make_;
};

// Deques, so that members handed out (and held by pending delayed calls) stay put when more are registered.
struct ClassInfo {
  std::type_index type;
  std::function<bool(const Object&)> isInstance;
  std::deque<FieldInfo> fields;
  std::deque<MethodInfo> methods;
  std::deque<SequenceMethodInfo> sequences;
  bool reflected = false;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(&info) {}
  // A builder of a derived class serves as one of its base, so Reflect of a derived class can call its base's.
  template <class D>
    requires std::derived_from<D, T>
  ClassBuilder(ClassBuilder<D> derived) : info_(&derived.Info()) {}  // NOLINT: implicit by design

  template <class C, class V>
    requires std::derived_from<T, C> && (!std::is_function_v<V>)
  ClassBuilder& Field(std::string name, V C::*member) {
    info_->fields.emplace_back(
        std::move(name), std::type_index(typeid(V)), false,
        [member](const Object& target) { return std::any(dynamic_cast<const C&>(target).*member); },
        [member](Object& target, const std::any& value) {
          dynamic_cast<C&>(target).*member = std::any_cast<const V&>(value);
        });
    return *this;
  }
  // A static field.
  template <class V>
    requires(!std::is_function_v<V>)
  ClassBuilder& Field(std::string name, V* variable) {
    info_->fields.emplace_back(
        std::move(name), std::type_index(typeid(V)), true, [variable](const Object&) { return std::any(*variable); },
        [variable](Object&, const std::any& value) { *variable = std::any_cast<const V&>(value); });
    return *this;
  }
  template <class C>
    requires std::derived_from<T, C>
  ClassBuilder& Method(std::string name, void (C::*method)()) {
    info_->methods.emplace_back(std::move(name), [method](Object& target) { (dynamic_cast<C&>(target).*method)(); });
    return *this;
  }
  template <class C>
    requires std::derived_from<T, C>
  ClassBuilder& SequenceMethod(std::string name, Sequence (C::*method)()) {
    info_->sequences.emplace_back(std::move(name), typeid(void),
                                  [method](Object& target, const std::any&) {
                                    return (dynamic_cast<C&>(target).*method)();
                                  });
    return *this;
  }
  template <class C, class V>
    requires std::derived_from<T, C>
  ClassBuilder& SequenceMethod(std::string name, Sequence (C::*method)(V)) {
    using Value = std::remove_cvref_t<V>;
    info_->sequences.emplace_back(std::move(name), typeid(Value),
                                  [method](Object& target, const std::any& value) {
                                    C& owner = dynamic_cast<C&>(target);
                                    if (!value.has_value()) return (owner.*method)(Value{});
                                    return (owner.*method)(std::any_cast<const Value&>(value));
                                  });
    return *this;
  }

  ClassInfo& Info() const noexcept { return *info_; }

 private:
  ClassInfo* info_;
};

namespace detail {
template <class F>
struct ReflectOwner;
template <class C>
struct ReflectOwner<void (*)(ClassBuilder<C>)> {
  using Type = C;
};
}  // namespace detail

class Reflection {
 public:
  // T's own table, made on first use.
  template <class T>
    requires std::derived_from<T, Object>
  static ClassBuilder<T> Register() {
    return ClassBuilder<T>(Table(typeid(T), [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }));
  }

  // Runs the Reflect of T (or of the base that declares it) once.
  template <class T>
  static void EnsureRegistered() {
    if constexpr (requires { &T::Reflect; }) {
      using Owner = typename detail::ReflectOwner<decltype(&T::Reflect)>::Type;
      static const bool done = [] {
        ClassBuilder<Owner> builder = Register<Owner>();
        if (!builder.Info().reflected) {
          builder.Info().reflected = true;
          Owner::Reflect(builder);
        }
        return true;
      }();
      (void)done;
    }
  }

  // Null when no registered class of target has a member of that name.
  static const FieldInfo* FindField(const Object& target, std::string_view name);
  static const FieldInfo* FindField(const Object& target, std::u16string_view name);
  static const MethodInfo* FindMethod(const Object& target, std::string_view name);
  static const SequenceMethodInfo* FindSequence(const Object& target, std::string_view name);

 private:
  static ClassInfo& Table(const std::type_info& type, std::function<bool(const Object&)> isInstance);
};

}  // namespace eng
