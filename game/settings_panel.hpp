#pragma once
// The hidden settings panel: rows that show, edit, store and clear the game controller's fields named like
// stored keys. Its first child is the panel. Five presses in the 200 by 200 pixel lower-left corner, each within
// 0.5 s of game time of the one before, open or close it; while it is open the time scale is 0 and the state is
// Settings.
#include <any>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/core/reflection.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/input_field.hpp"
#include "toolkit/data/data_key.hpp"
#include "toolkit/scene/game_state.hpp"
#include "toolkit/scene/singleton.hpp"

// One row: the stored key, and the control object whose name is the control's kind: "ColorPicker", "Dropdown",
// "InputField", "Slider", "Toggle" or "Vector" (one input field on each child, child i for component i).
struct StoreKeyData {
  Velmor::Data key = Velmor::Data::IsWin;
  eng::Ref<eng::SceneObject> go;
};

class Gs : public Singleton<Gs> {
 public:
  // The side of the lower-left corner square, in screen pixels, whose presses count toward the five.
  static constexpr float cornerSize = 200;

  std::vector<StoreKeyData> datas;

  // Done when the panel is shown, else Show.
  void Settings();
  // Time scale 0, the panel shown, the state saved and set to Settings, every row showing its field.
  void Show();
  // Time scale 1, the panel hidden, the saved state back; nothing is stored.
  void Done();
  // Every row's control into its field, and the field stored under its key; each row then shows what is stored.
  // A Level row refuses a number below 1 (text that does not parse reads as 0). The store is committed, and
  // every stored view shows the stored values.
  void Save();
  // Deletes every stored key and commits; every row's control and field take the key's default, and every
  // stored view shows the defaults.
  void Clear();

  void OnCreate() override;
  void OnFrame() override;

  // A row's control and a value: the control shows the value, or the value of the type its key's default has
  // (type) is read from the control, empty when the control's kind gives none of that type. The number texts
  // are the invariant culture's; a text that does not parse reads as 0.
  static bool ToControl(const eng::Ref<eng::SceneObject>& go, const std::any& value);
  static std::any FromControl(const eng::Ref<eng::SceneObject>& go, const std::type_info& type);

 private:
  // The row's field of the game controller; KeyNotFound when it has none.
  static const eng::FieldInfo& RowField(Velmor::Data key);
  void ShowData(Velmor::Data key, const eng::Ref<eng::SceneObject>& go);
  void SaveData(Velmor::Data key, const eng::Ref<eng::SceneObject>& go);
  void ResetData(Velmor::Data key, const eng::Ref<eng::SceneObject>& go);
  // Writes each value as text into text box i of the row object's children.
  static void SetVecGo(const eng::Ref<eng::SceneObject>& go, std::span<const float> values);
  // The float in text box i, 0 when it does not parse.
  static float InpVal(const eng::Ref<eng::SceneObject>& go, int i);
  // The stored value of key as a T, written as text into the input field (no value as empty text).
  template <class T>
  static T GetValSetInp(const eng::Ref<eng::InputField>& inp, Velmor::Data key);

  eng::Ref<eng::SceneObject> panelSettings;
  GameState tmpState = GameState::Starting;
  int ctr = 0;
  float t = 0;
};
