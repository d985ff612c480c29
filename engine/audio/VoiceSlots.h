#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The voices of an output: reusable slots addressed by VoiceId (index + 1 in the low 16
// bits, a generation above), so a handle to a reused slot reads as stale. A freed slot's
// value is reset.
template <class T>
class VoiceSlots {
 public:
  static constexpr std::size_t kMaxSlots = 0xFFFF;

  // A free slot, or a new one while fewer than `limit` exist; 0 when all are taken.
  VoiceId Acquire(std::size_t limit) {
    if (!free_.empty()) {
      const std::size_t index = free_.back();
      free_.pop_back();
      return Take(index);
    }
    if (slots_.size() >= limit || slots_.size() >= kMaxSlots) return 0;
    slots_.emplace_back();
    return Take(slots_.size() - 1);
  }

  // The live slot's value, or null for a stale or zero handle.
  T* Find(VoiceId id) {
    const std::size_t index = (id & 0xFFFFu) - 1;
    if (id == 0 || index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    return slot.live && slot.generation == id >> 16 ? &slot.value : nullptr;
  }

  void Free(VoiceId id) {
    if (T* value = Find(id)) {
      *value = T{};
      slots_[(id & 0xFFFFu) - 1].live = false;
      free_.push_back((id & 0xFFFFu) - 1);
    }
  }

  // Calls f(id, value) for every live slot.
  template <class F>
  void ForEachLive(F&& f) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].live) f(IdOf(i), slots_[i].value);
  }

  std::size_t live() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    T value{};
    std::uint32_t generation = 0;
    bool live = false;
  };

  VoiceId IdOf(std::size_t index) const {
    return (slots_[index].generation << 16) | static_cast<VoiceId>(index + 1);
  }
  VoiceId Take(std::size_t index) {
    Slot& slot = slots_[index];
    slot.generation = (slot.generation + 1) & 0xFFFFu;
    if (slot.generation == 0) slot.generation = 1;
    slot.live = true;
    return IdOf(index);
  }

  std::vector<Slot> slots_;
  std::vector<std::size_t> free_;  // indices of slots not live
};

}  // namespace engine
