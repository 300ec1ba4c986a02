// Feeds arbitrary stored text to the readers of stored lists: every typed list reader, and the readers of the
// value types through the generic list read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/app/harness.hpp"
#include "engine/core/text.hpp"
#include "engine/store/store.hpp"
#include "fuzz/fuzz_guard.hpp"
#include "toolkit/data/stored_settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Velmor::Data;
  namespace ExtData = Velmor::ExtData;
  // Never destroyed: the engine's shutdown would run after the statics it reads are gone.
  static eng::Harness& harness = *new eng::Harness;
  // The key read is a text, as the game registers it.
  static const bool registered = (ExtData::Register({{Data::LevelData, eng::String()}}), true);
  (void)registered;
  harness.GetStore().SetString(u"LevelData",
                               eng::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size)));
  Guarded([] { (void)ExtData::ListB(Data::LevelData); });
  Guarded([] { (void)ExtData::ListI(Data::LevelData); });
  Guarded([] { (void)ExtData::ListF(Data::LevelData); });
  Guarded([] { (void)ExtData::ListS(Data::LevelData); });
  Guarded([] { (void)ExtData::ListC(Data::LevelData); });
  Guarded([] { (void)ExtData::ListQ(Data::LevelData); });
  Guarded([] { (void)ExtData::ListV2(Data::LevelData); });
  Guarded([] { (void)ExtData::ListV2I(Data::LevelData); });
  Guarded([] { (void)ExtData::ListV3(Data::LevelData); });
  Guarded([] { (void)ExtData::ListV3I(Data::LevelData); });
  Guarded([] { (void)ExtData::ListV4(Data::LevelData); });
  Guarded([] { (void)ExtData::GetList<int>(Data::LevelData); });
  Guarded([] { (void)ExtData::GetList<eng::Vector3>(Data::LevelData); });
  return 0;
}
