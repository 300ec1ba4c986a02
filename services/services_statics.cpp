/*
 * Defines the ad layer's state and registers its reset during static initialisation.
 */
#include "services/services_statics.hpp"

namespace eng::detail {

ENG_DEFINE_MODULE_STATE(ServicesStatics)

namespace {

[[maybe_unused]] const bool registered = AppendModule({nullptr, &ResetToFresh<ServicesStatics>});

}  // namespace

}  // namespace eng::detail
