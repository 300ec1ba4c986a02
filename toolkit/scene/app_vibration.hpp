#pragma once
// A: vibration for a number of milliseconds, and by haptic kind while Gc::IsVib is set.
namespace Velmor {

enum class Vib { Success = 0, Warning = 1, Error = 2, Light = 3, Medium = 4, Heavy = 5 };

namespace A {

// Always vibrates.
void Vibrate(long long ms);
// Patterns for Success, Warning and Error, fixed durations for Light, Medium and Heavy; nothing for other
// values or while Gc::IsVib is false.
void Vibrate(Vib v);

}  // namespace A
}  // namespace Velmor
