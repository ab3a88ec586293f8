#pragma once
// What a dispatcher keeps per event (a chain, the once-listeners), in an array indexed by the
// event's interned id; by name only for tests and tools.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/event_names.h"

namespace kestrel::basic {

template <class T>
class EventTable {
 public:
  // The entry of `id`, or nullptr when it has none.
  T* find(EventId id) { return id < slots_.size() && present(slots_[id]) ? &slots_[id] : nullptr; }
  const T* find(EventId id) const { return id < slots_.size() && present(slots_[id]) ? &slots_[id] : nullptr; }
  // The entry of `id`, empty when it had none.
  T& operator[](EventId id) {
    if (id >= slots_.size()) slots_.resize(id + 1);
    return slots_[id];
  }
  void erase(EventId id) {
    if (id < slots_.size()) slots_[id] = T{};
  }
  void clear() { slots_.clear(); }

  bool contains(std::string_view name) const { return findByName(name) != nullptr; }
  const T& at(std::string_view name) const {
    if (const T* entry = findByName(name)) return *entry;
    throw std::out_of_range("no listeners for event " + std::string(name));
  }
  bool empty() const {
    for (const T& slot : slots_)
      if (present(slot)) return false;
    return true;
  }

 private:
  static bool present(const T& slot) {
    if constexpr (requires { slot.empty(); })
      return !slot.empty();
    else
      return static_cast<bool>(slot);
  }
  const T* findByName(std::string_view name) const {
    const auto id = EventNames::find(name);
    return id ? find(*id) : nullptr;
  }

  std::vector<T> slots_;
};

}  // namespace kestrel::basic
