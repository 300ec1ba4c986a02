#pragma once
// Engine internals: the slot tables that handles index. The world's slots name scene objects and components,
// the asset table names assets; a handle is an index into one of them and the generation of the object it was
// made for. A slot's tag is its generation (even, never 0) with bit 0 set once the object's destruction has run;
// freeing the object moves the generation on, so every handle to it goes stale at once.
//
// The tables are the engine's memory, not module state: Engine::Reset empties them but keeps their generations,
// so that a handle kept across a reset reads as missing, never as a newer object in its slot. Not for use
// outside engine/.
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace eng {

class Object;

namespace detail {

struct HandleSlot {
  Object* object;
  std::uint32_t tag;  // generation | destroyed bit; odd in a slot that no handle can name
  std::uint32_t spare;
};

inline constexpr std::uint32_t kAssetTable = 0x80000000u;  // index bit: the asset table, else the world's slots
inline constexpr std::uint32_t kSlotMask = 0x7FFFFFFFu;
inline constexpr std::uint32_t kDestroyedBit = 1u;

// Stands in for both tables until their first slot is taken; slot 0 of each table is like it. No handle's tag
// (even) matches it, the null handle's (0) included.
inline constinit HandleSlot noSlot{nullptr, 0xFFFFFFFFu, 0};
// The tables' first slots, world's then assets'; moved whenever a table grows.
inline constinit HandleSlot* handleSlots[2] = {&noSlot, &noSlot};

inline const HandleSlot& SlotOf(std::uint32_t index) noexcept { return handleSlots[index >> 31][index & kSlotMask]; }

// A slot for object, in the world's slots or the asset table; the object keeps the index (Object::HandleIndex).
std::uint32_t AcquireHandle(Object& object, bool asset);
// The object's destruction has run; its memory is still there.
void MarkHandleDestroyed(std::uint32_t index) noexcept;
// The object's memory goes: the generation moves on and the slot may be taken again.
void ReleaseHandle(std::uint32_t index) noexcept;

// The slot's spare word: the asset table keeps an asset's lifetime there (engine/core/assets.hpp).
std::uint32_t& SlotSpare(std::uint32_t index) noexcept;
// Deletes the asset in that slot of the asset table, which owns it (nothing for a world slot).
void FreeAsset(std::uint32_t index) noexcept;
std::size_t AssetCount() noexcept;
// Every asset in the table, in slot order.
std::vector<Object*> LiveAssets();

[[noreturn]] void ThrowBadHandle(std::uint32_t index, std::uint32_t tag, const std::type_info& type);

}  // namespace detail
}  // namespace eng
