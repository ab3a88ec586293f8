#pragma once
// Event names interned once: every distinct name gets a small dense id, and the dispatchers keep
// their chains in arrays indexed by it, so a dispatch compares no text and hashes nothing. The
// name stays beside its id for logs and for the string API. Main thread only, like the dispatchers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrel::basic {

using EventId = std::uint32_t;
inline constexpr EventId kNoEventId = ~EventId{0};

class EventNames {
 public:
  // The id of `name`, made on first use.
  static EventId idOf(std::string_view name);
  // The same for a name constant: remembered by its address, and checked against the text, so a
  // reused buffer never gives a stale id.
  static EventId idOf(const char* name);
  // The id of a name already used, without making one.
  static std::optional<EventId> find(std::string_view name);
  static const std::string& nameOf(EventId id);
};

}  // namespace kestrel::basic
