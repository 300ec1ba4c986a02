#pragma once
// A view that shows stored values. After the store changes under the views (the settings panel's save and clear),
// StoreChanged has every view of the scene show them again.
class StoredView {
 public:
  virtual ~StoredView() = default;
  // Shows the values again from the store and the game controller's fields.
  virtual void ReadStored() = 0;

  // Every component of the scene that is a StoredView, active or not, reads the stored values again.
  static void StoreChanged();
};
