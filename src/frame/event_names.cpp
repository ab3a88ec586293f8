/*
 * Gives each new event name its position in a growing list as its id, so nameOf is a plain index.
 * Text goes through the hash map; a constant's address first tries a small cache and falls back to
 * the text on a miss.
 */
#include "frame/event_names.h"

#include <array>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace kestrel::basic {

namespace {

struct Registry {
  std::deque<std::string> names;  // a deque keeps the strings in place, so the views below stay valid
  std::unordered_map<std::string_view, EventId> ids;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// Name constants by address: a direct-mapped cache in front of the text lookup.
struct ConstantSlot {
  const char* text = nullptr;
  EventId id = kNoEventId;
};
constexpr std::size_t kConstantSlots = 512;

std::array<ConstantSlot, kConstantSlots>& constantSlots() {
  static std::array<ConstantSlot, kConstantSlots> slots;
  return slots;
}

// Comparing one character past the name includes its terminator: "AB" against "ABC" differs at the
// third.
bool sameText(const std::string& name, const char* text) {
  return std::strncmp(name.c_str(), text, name.size() + 1) == 0;
}

}  // namespace

EventId EventNames::idOf(std::string_view name) {
  Registry& r = registry();
  if (auto it = r.ids.find(name); it != r.ids.end()) return it->second;
  const auto id = static_cast<EventId>(r.names.size());
  r.names.emplace_back(name);
  // The key must view the stored string, because the caller's text may be gone later.
  r.ids.emplace(r.names.back(), id);
  return id;
}

EventId EventNames::idOf(const char* name) {
  const auto address = reinterpret_cast<std::uintptr_t>(name);
  // Addresses 4096 bytes apart share a slot and evict each other, which costs only another text
  // lookup.
  ConstantSlot& slot = constantSlots()[(address >> 3) % kConstantSlots];
  if (slot.text == name && sameText(nameOf(slot.id), name)) return slot.id;
  slot = {name, idOf(std::string_view(name))};
  return slot.id;
}

std::optional<EventId> EventNames::find(std::string_view name) {
  const Registry& r = registry();
  if (auto it = r.ids.find(name); it != r.ids.end()) return it->second;
  return std::nullopt;
}

const std::string& EventNames::nameOf(EventId id) { return registry().names.at(id); }

}  // namespace kestrel::basic
