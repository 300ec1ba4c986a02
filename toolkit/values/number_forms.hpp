#pragma once
// Overload help for functions that come in an int form and a float form: a call mixing number
// types (M::C(f, 0, 1), M::Min(3, 4.5)) resolves to the float form when any argument is
// floating, else to the int form, instead of being ambiguous. bool and enum arguments pass as is.
#include <type_traits>

namespace Velmor::detail {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
concept FormArgument = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class... T>
using NumberForm = std::conditional_t<(std::is_floating_point_v<T> || ...), float, int>;

// True when some number argument is not already of the form the call resolves to.
template <class... T>
concept MixedNumbers =
    (FormArgument<T> && ...) && ((Number<T> && !std::is_same_v<T, NumberForm<T...>>) || ...);

template <class Form, class T>
constexpr auto ToForm(T value) noexcept {
  if constexpr (Number<T>) {
    return static_cast<Form>(value);
  } else {
    return value;
  }
}

}  // namespace Velmor::detail

// Declares, after the int and float forms of Name, the forwarder for mixed calls.
#define VELMOR_NUMBER_FORMS(Name)                                                                     \
  template <class... T>                                                                               \
    requires ::Velmor::detail::MixedNumbers<T...>                                                     \
  inline auto Name(T... value)                                                                        \
      -> decltype(Name(::Velmor::detail::ToForm<::Velmor::detail::NumberForm<T...>>(value)...)) {     \
    return Name(::Velmor::detail::ToForm<::Velmor::detail::NumberForm<T...>>(value)...);              \
  }
