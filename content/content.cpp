#include "content/content.hpp"

#include "content/stand_in_scene.hpp"
#include "engine/core/scenes.hpp"

void RegisterContent(const eng::AppOptions&) { eng::Scenes::Register(0, u"Main", BuildStandInScene); }

std::string ContentSummary() { return {}; }
