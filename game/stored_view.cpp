/*
 * Finds views by casting each component, since StoredView is not itself a component type.
 */
#include "game/stored_view.hpp"

#include "engine/core/finders.hpp"

void StoredView::StoreChanged() {
  eng::ForEachComponent<eng::Component>([](eng::Component& component) {
    if (auto* view = dynamic_cast<StoredView*>(&component)) view->ReadStored();
  });
}
