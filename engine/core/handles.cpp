/*
 * Gives each object a slot number, so that a handle can later tell whether its object still
 * exists. AcquireHandle stores the pointer and writes the index into the object,
 * MarkHandleDestroyed flags the tag, and ReleaseHandle clears the slot and queues it for reuse.
 * The index's top bit picks the table, and handleSlots mirrors where each table's array begins for
 * the inline lookup.
 */
#include "engine/core/handles.hpp"

#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/type_name.hpp"
#include "engine/errors/error_kinds.hpp"

namespace eng::detail {

namespace {

// One table: slot 0 is never handed out, freed slots are taken again last freed first.
struct Table {
  std::vector<HandleSlot> slots{HandleSlot{nullptr, 0xFFFFFFFFu, 0}};
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};

// Never destroyed: objects freed while the program ends still give their slots back.
Table& TableOf(std::uint32_t index) noexcept {
  static Table* const tables = new Table[2];
  return tables[index >> 31];
}

}  // namespace

std::uint32_t AcquireHandle(Object& object, bool asset) {
  const std::uint32_t table = asset ? kAssetTable : 0u;
  Table& t = TableOf(table);
  std::uint32_t slot;
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
  } else {
    if (t.slots.size() > kSlotMask) throw InvalidOperation("the engine's handle table is full");
    slot = static_cast<std::uint32_t>(t.slots.size());
    // Tags start at 2: 0 belongs to the null handle and an odd tag means destroyed.
    t.slots.push_back(HandleSlot{nullptr, 2u, 0});
    // push_back may have moved the array, and SlotOf reads through this pointer.
    handleSlots[table >> 31] = t.slots.data();
  }
  t.slots[slot].object = &object;
  ++t.live;
  const std::uint32_t index = table | slot;
  HandleAccess::SetHandle(object, index);
  return index;
}

void MarkHandleDestroyed(std::uint32_t index) noexcept { TableOf(index).slots[index & kSlotMask].tag |= kDestroyedBit; }

// Call once per acquired slot: the count drops and the slot is queued without a check.
void ReleaseHandle(std::uint32_t index) noexcept {
  Table& t = TableOf(index);
  HandleSlot& slot = t.slots[index & kSlotMask];
  if (slot.object) HandleAccess::SetHandle(*slot.object, 0);
  slot.object = nullptr;
  slot.spare = 0;
  // The flag goes first so that the tag stays even: 5 (generation 4, destroyed) becomes 6.
  std::uint32_t next = (slot.tag & ~kDestroyedBit) + 2u;
  if (next == 0) next = 2u;  // 0 is the null handle's
  slot.tag = next;
  --t.live;
  t.free.push_back(index & kSlotMask);
}

// The reference holds only until the table grows.
std::uint32_t& SlotSpare(std::uint32_t index) noexcept { return TableOf(index).slots[index & kSlotMask].spare; }

void FreeAsset(std::uint32_t index) noexcept {
  if (!(index & kAssetTable)) return;
  delete TableOf(index).slots[index & kSlotMask].object;  // its destructor gives the slot back
}

std::size_t AssetCount() noexcept { return TableOf(kAssetTable).live; }

std::vector<Object*> LiveAssets() {
  std::vector<Object*> out;
  for (const HandleSlot& slot : TableOf(kAssetTable).slots)
    if (slot.object) out.push_back(slot.object);
  return out;
}

void ThrowBadHandle(std::uint32_t index, std::uint32_t tag, const std::type_info& type) {
  if (tag == 0) throw NullReference("a null handle of " + TypeName(type) + " was used");
  const HandleSlot& slot = SlotOf(index);
  // Setting bit 0 on both sides compares generations alone, so slot tag 5 matches handle tag 4.
  // The object's memory is then still there and its name can be read.
  if ((slot.tag | kDestroyedBit) == (tag | kDestroyedBit) && slot.object)
    throw MissingReference("the " + TypeName(typeid(*slot.object)) + " \"" + ToUtf8(slot.object->Name()) +
                           "\" has been destroyed but is still used through a handle");
  throw MissingReference("a " + TypeName(type) + " has been destroyed but is still used through a handle");
}

}  // namespace eng::detail
