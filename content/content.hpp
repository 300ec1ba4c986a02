#pragma once
// What the game's scenes and templates hold: registered with the engine before scene 0 loads.
#include <string>

#include "engine/app/command_line.hpp"

void RegisterContent(const eng::AppOptions& options);
// The game's part of the summary line ("state=... level=...").
std::string ContentSummary(const eng::AppOptions& options);
