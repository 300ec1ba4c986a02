/*
 * Registers the reset to fresh GameStatics through a namespace-scope constant's initialiser.
 */
#include "game/game_statics.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(GameStatics)

namespace {

[[maybe_unused]] const bool registered = AppendModule({nullptr, &ResetToFresh<GameStatics>});

}  // namespace

}  // namespace eng::detail
