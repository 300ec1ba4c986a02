#pragma once
// The engine's modules and their state. Each module keeps its state in one struct (engine/<module>/
// <module>_state.hpp), reached through detail::ModuleState<ThatState>(), and registers its initialise/reset
// pair under its line of Module from the <module>_state.cpp that defines the state: whatever reaches a
// module's state links its pair. The libraries above the engine (the game and those on it) append their own
// pairs the same way. Engine::Reset runs every reset, top module first, then every init, bottom module first.
namespace eng::detail {

// Every engine module, bottom layer first.
enum class Module {
  Core,
  Input,
  Store,
  Physics,
  Render,
  Ui,
  Audio,
  Device,
  Backends,  // its init sets the null backends
  App,       // keeps no state; its init gives the primitives their colliders
};
inline constexpr int kModuleCount = static_cast<int>(Module::App) + 1;

struct ModulePair {
  void (*init)() = nullptr;   // after every reset: the module's frame hooks and the like
  void (*reset)() = nullptr;  // back to fresh state; runs when the scene and the templates are gone
};

// For a namespace-scope initialiser; registering the same pair again changes nothing.
bool RegisterModule(Module module, ModulePair pair) noexcept;
// The same for a library above the engine, which sits above every engine module; such libraries rank among
// themselves in the order they append, which their static initialisers leave open, so their pairs must not
// depend on each other.
bool AppendModule(ModulePair pair) noexcept;
// Every registered reset, top module first, then every registered init, bottom module first.
void ResetModules();

// The module's one state struct, made on first use. Declared for each state in its module's
// <module>_state.hpp and defined in its <module>_state.cpp.
template <class State>
State& ModuleState();

// Defines ModuleState<State>() in the module's <module>_state.cpp.
#define ENG_DEFINE_MODULE_STATE(State) \
  template <>                          \
  State& ModuleState<State>() {        \
    static State state;                \
    return state;                      \
  }

// The reset of a module whose state needs nothing more than a fresh struct.
template <class State>
void ResetToFresh() {
  ModuleState<State>() = State{};
}

}  // namespace eng::detail
