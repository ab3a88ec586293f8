/*
 * Records each object's registrations beside the base dispatcher's own, so that one call can take
 * them all back. Dispatching needs fromTransmitParent to be set and throws otherwise.
 */
#include "frame/ui_event_dispatcher.h"

#include <algorithm>
#include <stdexcept>

namespace kestrel::basic {

UIEventDispatcher& UIEventDispatcher::globalUIDispatcher() {
  static UIEventDispatcher instance;
  return instance;
}

void UIEventDispatcher::AddEventListener(const std::string& eventType, const Listener& listener, bool callFirst) {
  EventDispatcher::AddEventListener(eventType, listener, callFirst);
  auto& records = listeningDic[listener.target()];
  std::pair<std::string, Listener> record{eventType, listener};
  // A pair registered twice is recorded once, so it is also removed once.
  if (std::find(records.begin(), records.end(), record) == records.end()) records.push_back(std::move(record));
}

void UIEventDispatcher::RemoveAllEventListeners(const void* target) {
  auto it = listeningDic.find(target);
  if (it == listeningDic.end()) return;
  // The records are moved out and the entry erased first, so the loop does not depend on the map
  // while listeners are removed.
  const auto records = std::move(it->second);
  listeningDic.erase(it);
  for (const auto& [eventType, listener] : records) RemoveEventListener(eventType, listener);
}

void UIEventDispatcher::RemoveAllEventListeners() {
  EventDispatcher::RemoveAllEventListeners();
  listeningDic.clear();
}

EventData& UIEventDispatcher::DispatchEvent(EventData& e) {
  if (!fromTransmitParent) throw std::logic_error(kRefusal);
  return EventDispatcher::DispatchEvent(e);
}

}  // namespace kestrel::basic
