/*
 * Defines the builders' module state and registers its reset during static initialisation.
 */
#include "catalogue/builders/builders_statics.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(BuildersStatics)

namespace {

[[maybe_unused]] const bool registered = AppendModule({nullptr, &ResetToFresh<BuildersStatics>});

}  // namespace

}  // namespace eng::detail
