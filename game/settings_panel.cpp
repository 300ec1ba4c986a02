/*
 * Moves values between three places: the game controller's fields, found by reflection under the
 * key's name, the row controls, and the store. OnFrame counts corner presses and calls Settings,
 * which switches between Show and Done. Show fills the controls from the fields, Save carries
 * controls to fields and on to the store, and Clear empties the store and carries the defaults
 * back to both. ToControl and FromControl do the conversion for all of them, choosing by the
 * control object's name, so a new kind of control needs a branch in each.
 */
#include "game/settings_panel.hpp"


#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/math/numeric.hpp"
#include "engine/math/scalar.hpp"
#include "engine/store/store.hpp"
#include "game/color_picker.hpp"
#include "game/game_controller.hpp"
#include "game/stored_view.hpp"
#include "toolkit/data/stored_settings.hpp"
#include "toolkit/data/string_parsers.hpp"
#include "toolkit/data/value_texts.hpp"
#include "toolkit/scene/app_loading.hpp"
#include "toolkit/scene/ext_go_getters.hpp"

namespace {

using Velmor::Data;
namespace ExtGo = Velmor::ExtGo;
namespace ExtData = Velmor::ExtData;
using Velmor::ExtTypeCast::tS;

constexpr float tapGap = 0.5f;
constexpr int tapCount = 5;

// f on value when it holds a T; false otherwise.
template <class T, class F>
bool With(const std::any& value, F f) {
  // The pointer form of any_cast gives null on another type instead of throwing. The match is
  // exact: an int is not found as a float, which lets callers try one type after another.
  const T* v = std::any_cast<T>(&value);
  if (v) f(*v);
  return v != nullptr;
}

}  // namespace

void Gs::OnCreate() {
  panelSettings = tf()->GetChild(0)->GetSceneObject();
  panelSettings->SetActive(false);
}

void Gs::OnFrame() {
  t += Dt();
  // The timeout comes before the press test, so a press in the same frame as a timeout already
  // counts as the first of a new series.
  if (t > tapGap) {
    ctr = 0;
    t = 0;
  }
  const eng::Vector3 p = Mp();
  // After the reset above, t can reach tapGap here only by being equal to it, and such a press is
  // not counted. A press outside the corner returns without touching ctr, so it does not break a
  // running series.
  if (!IsMbD() || t >= tapGap || p.x >= cornerSize || p.y >= cornerSize) return;
  ++ctr;
  t = 0;
  if (ctr < tapCount) return;
  // Cleared before the switch, so closing the panel takes five new presses.
  ctr = 0;
  Settings();
}

void Gs::Settings() {
  if (panelSettings->ActiveSelf()) Done();
  else Show();
}

// Call it only while the panel is hidden, as Settings does. A second call would save Settings as
// the state to return to, and Done could no longer bring back the real one.
void Gs::Show() {
  eng::Time::SetScale(0);
  panelSettings->SetActive(true);
  tmpState = Gc::State;
  Gc::State = GameState::Settings;
  for (const auto& row : datas) ShowData(row.key, row.go);
}

// Typed but unsaved edits do not reach the fields, so the next Show overwrites them with the field
// values. It relies on an earlier Show having filled tmpState.
void Gs::Done() {
  eng::Time::SetScale(1);
  panelSettings->SetActive(false);
  Gc::State = tmpState;
}

// All rows are written before the single commit, and the views are told last, because they read
// the store and the fields again.
void Gs::Save() {
  for (const auto& row : datas) SaveData(row.key, row.go);
  eng::Store::Global().Save();
  StoredView::StoreChanged();
}

// DeleteAll empties the whole store, including entries that have no row here, such as the
// vibration choice. The rows are reset before the views are told, so views that read the
// controller's fields find the defaults there.
void Gs::Clear() {
  eng::Store::Global().DeleteAll();
  eng::Store::Global().Save();
  for (const auto& row : datas) ResetData(row.key, row.go);
  StoredView::StoreChanged();
}

// The key's text is also the field's name, so renaming a field of the controller without its key
// makes the row throw here.
const eng::FieldInfo& Gs::RowField(Data key) {
  const eng::String name = tS(key);
  const eng::FieldInfo* field = Velmor::A::Field(Singleton<Gc>::I(), name);
  if (!field) throw eng::KeyNotFound("Gs: the game controller has no field " + eng::ToUtf8(name));
  return *field;
}

// The result of ToControl is not used: a control whose kind cannot show the field's type keeps
// what it displayed.
void Gs::ShowData(Data key, const eng::Ref<eng::SceneObject>& go) {
  ToControl(go, RowField(key).GetAny(*Singleton<Gc>::I()));
}

// The value goes from control to field, then from field to store and back to the control. Typing
// "abc" into a Level row while the field is 3 reads as 0, is refused, and leaves 3 in the field,
// the store and the text box.
void Gs::SaveData(Data key, const eng::Ref<eng::SceneObject>& go) {
  const eng::FieldInfo& field = RowField(key);
  const auto gc = Singleton<Gc>::I();
  // The expected type comes from the key's default, so the key must be in Datas; at throws for one
  // that is not.
  std::any value = FromControl(go, Gc::Datas().at(key).type());
  // A level below 1 (text that does not parse reads as 0) has no text to play: the level stays.
  if (key == Data::Level && go->Name() == u"InputField" && std::any_cast<int>(value) < 1) {
    eng::Log::Warning(u"Level \"" + ExtGo::Inp(go)->GetText() +
                      u"\" is not a whole number from 1 up; the level stays " +
                      tS(std::any_cast<int>(field.GetAny(*gc))));
    // An emptied value skips the field write below, but the unchanged field is still stored and
    // shown again.
    value.reset();
  }
  if (value.has_value()) field.SetAny(*gc, value);
  ExtData::Set(key, field.GetAny(*gc));
  // The row shows what is stored, also where the typed text was refused or read as another number.
  ToControl(go, field.GetAny(*gc));
}

template <class T>
T Gs::GetValSetInp(const eng::Ref<eng::InputField>& inp, Data key) {
  const T value = ExtData::Get<T>(key);
  inp->SetText(tS(value));
  return value;
}

// An input field needs a typed read to make its text, so the default's type picks the template; a
// default of another type leaves the row alone. Other controls take the value as it comes.
void Gs::ResetData(Data key, const eng::Ref<eng::SceneObject>& go) {
  const auto gc = Singleton<Gc>::I();
  if (go->Name() == u"InputField") {
    const auto inp = ExtGo::Inp(go);
    const std::type_info& type = Gc::Datas().at(key).type();
    if (type == typeid(int)) RowField(key).SetAny(*gc, GetValSetInp<int>(inp, key));
    else if (type == typeid(float)) RowField(key).SetAny(*gc, GetValSetInp<float>(inp, key));
    else if (type == typeid(eng::String)) RowField(key).SetAny(*gc, GetValSetInp<eng::String>(inp, key));
    return;
  }
  const std::any value = ExtData::Get<std::any>(key);
  // ToControl doubles as the type check: when the control cannot take the value, the field is left
  // unchanged too.
  if (ToControl(go, value)) RowField(key).SetAny(*gc, value);
}

// True means that the value had a type this kind can show. The || chains stop at the first type
// that fits, so at most one of them writes.
bool Gs::ToControl(const eng::Ref<eng::SceneObject>& go, const std::any& value) {
  const eng::String& kind = go->Name();
  if (kind == u"ColorPicker") return With<eng::Color>(value, [&](eng::Color c) { ExtGo::Cp(go)->Color(c); });
  if (kind == u"Dropdown") return With<int>(value, [&](int i) { ExtGo::Drp(go)->SetValue(i); });
  if (kind == u"Slider") return With<float>(value, [&](float f) { ExtGo::Sld(go)->SetValue(f); });
  if (kind == u"Toggle") return With<bool>(value, [&](bool b) { ExtGo::Tgl(go)->SetIsOn(b); });
  if (kind == u"InputField") {
    const auto text = [&](const eng::String& s) { ExtGo::Inp(go)->SetText(s); };
    return With<int>(value, [&](int i) { text(tS(i)); }) || With<float>(value, [&](float f) { text(tS(f)); }) ||
           With<eng::String>(value, text);
  }
  if (kind == u"Vector") {
    // The span points into the braced list, which lives until the call ends; SetVecGo uses it at
    // once and keeps nothing.
    const auto show = [&](std::initializer_list<float> values) { SetVecGo(go, {values.begin(), values.size()}); };
    const auto i = [](int v) { return static_cast<float>(v); };
    return With<eng::Vector2>(value, [&](eng::Vector2 v) { show({v.x, v.y}); }) ||
           With<eng::Vector2Int>(value, [&](eng::Vector2Int v) { show({i(v.x), i(v.y)}); }) ||
           With<eng::Vector3>(value, [&](eng::Vector3 v) { show({v.x, v.y, v.z}); }) ||
           With<eng::Vector3Int>(value, [&](eng::Vector3Int v) { show({i(v.x), i(v.y), i(v.z)}); }) ||
           With<eng::Vector4>(value, [&](eng::Vector4 v) { show({v.x, v.y, v.z, v.w}); });
  }
  return false;
}

// Only InputField and Vector look at type, because text can stand for several types. The other
// kinds return their own value whatever type says.
std::any Gs::FromControl(const eng::Ref<eng::SceneObject>& go, const std::type_info& type) {
  const eng::String& kind = go->Name();
  if (kind == u"ColorPicker") return ExtGo::Cp(go)->Color();
  if (kind == u"Dropdown") return ExtGo::Drp(go)->Value();
  if (kind == u"Slider") return ExtGo::Sld(go)->Value();
  if (kind == u"Toggle") return ExtGo::Tgl(go)->IsOn();
  if (kind == u"InputField") {
    const eng::String& text = ExtGo::Inp(go)->GetText();
    if (type == typeid(int)) return Velmor::ExtStr::I(text);
    if (type == typeid(float)) return Velmor::ExtStr::F(text);
    if (type == typeid(eng::String)) return text;
    return {};
  }
  if (kind == u"Vector") {
    const auto f = [&](int i) { return InpVal(go, i); };
    // Integer components are parsed as floats first and then converted by ToInt.
    const auto i = [&](int n) { return eng::ToInt(InpVal(go, n)); };
    if (type == typeid(eng::Vector2)) return eng::Vector2(f(0), f(1));
    if (type == typeid(eng::Vector2Int)) return eng::Vector2Int(i(0), i(1));
    if (type == typeid(eng::Vector3)) return eng::Vector3(f(0), f(1), f(2));
    if (type == typeid(eng::Vector3Int)) return eng::Vector3Int(i(0), i(1), i(2));
    if (type == typeid(eng::Vector4)) return eng::Vector4(f(0), f(1), f(2), f(3));
  }
  return {};
}

// The row needs at least as many children as values, in the order x, y, z, w, each with its own
// input field.
void Gs::SetVecGo(const eng::Ref<eng::SceneObject>& go, std::span<const float> values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    ExtGo::Inp(go->GetTransform()->GetChild(static_cast<int>(i))->GetSceneObject())->SetText(tS(values[i]));
}

float Gs::InpVal(const eng::Ref<eng::SceneObject>& go, int i) {
  return Velmor::ExtStr::F(ExtGo::Inp(go->GetTransform()->GetChild(i)->GetSceneObject())->GetText());
}
