/*
 * Resets the engine, then applies one run's settings to the process-wide platform, log and random
 * state.
 */
#include "engine/app/engine_start.hpp"

#include "engine/app/primitive_colliders.hpp"
#include "engine/backends/default_backends.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/math/random.hpp"

namespace eng {

void StartEngine(const EngineStart& start) {
  // Comes first, so that the settings below outlast it.
  Engine::Reset();
  Platform::SetId(start.platform);
  Platform::SetEditor(start.editor);
  Log::SetEcho(start.echo);
  Log::SetVerbose(start.verbose);
  Random::InitState(static_cast<int>(start.seed));
}

}  // namespace eng
