#pragma once
// DrawIfAttribute: tells an editor inspector to draw a field only when another field of the same object
// compares to a value (or, for the list form, to any of several). No effect in the running game.
#include <any>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/enum_table.hpp"
#include "engine/core/text.hpp"

namespace Velmor {

ENG_ENUM(CompTp, Equals = 0, NotEqual = 1, GreaterThan = 2, SmallerThan = 3, SmallerOrEqual = 4, GreaterOrEqual = 5,
         Or = 6);
ENG_ENUM(DisableTp, ReadOnly = 0, DontDraw = 1);

struct DrawIfAttribute {
  eng::String name;
  std::type_index type;
  std::any value;
  CompTp compTp;
  DisableTp disableTp;
  std::vector<std::any> values;

  DrawIfAttribute(eng::String name, std::type_index type, std::any value, CompTp comparisonType = CompTp::Equals,
                  DisableTp disablingType = DisableTp::DontDraw)
      : name(std::move(name)), type(type), value(std::move(value)), compTp(comparisonType),
        disableTp(disablingType) {}
  DrawIfAttribute(eng::String name, std::type_index type, std::vector<std::any> values)
      : name(std::move(name)), type(type), compTp(CompTp::Or), disableTp(DisableTp::DontDraw),
        values(std::move(values)) {}
};

}  // namespace Velmor
