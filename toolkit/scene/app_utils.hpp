#pragma once
// A: application utilities that belong to no single value type.
#include "toolkit/scene/app_animations.hpp"
#include "toolkit/scene/app_editor.hpp"
#include "toolkit/scene/app_exports.hpp"
#include "toolkit/scene/app_fills.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/app_queries.hpp"
#include "toolkit/scene/app_road.hpp"
#include "toolkit/scene/app_vibration.hpp"
#include "toolkit/scene/app_view.hpp"
#include "toolkit/scene/app_words.hpp"
