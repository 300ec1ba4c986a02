#pragma once
// Draws the particles of the particle system beside it with its first material.
#include "engine/render/particle_enums.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

class ParticleSystemRenderer final : public Renderer {
 public:
  ParticleSystemRenderer() = default;
  ParticleSystemRenderer(const ParticleSystemRenderer&) = default;

  ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
};

}  // namespace eng
