#include "content/content.hpp"

#include "engine/core/scenes.hpp"

void RegisterContent(const eng::AppOptions&) {
  eng::Scenes::Register(0, u"Main", [] {});
}

std::string ContentSummary() { return {}; }
