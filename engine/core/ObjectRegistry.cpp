/*
 * Hands out slots to objects and reuses freed ones, newest first, telling the users of a slot
 * apart by generation.
 */
#include "engine/core/ObjectRegistry.h"

namespace engine {
namespace {
std::vector<std::uint32_t>& FreeList() {
  static std::vector<std::uint32_t> free;
  return free;
}
std::size_t g_live = 0;
}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
  auto& slots = slots_;
  auto& free = FreeList();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = object;
  ++g_live;
  return ObjectId{index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
  auto& slots = slots_;
  if (id.index == 0 || id.index >= slots.size()) return;
  Slot& slot = slots[id.index];
  // A stale id, or a second Unregister, stops here and cannot free the slot's newer object.
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  // If slot 5 was at generation 1, the old id {5, 1} no longer matches once this makes it 2.
  ++slot.generation;
  FreeList().push_back(id.index);
  --g_live;
  ++goneCount_;
}

std::size_t ObjectRegistry::liveCount() {
  return g_live;
}

}  // namespace engine
