#pragma once
// Named events. Services dispatch on the global dispatcher; after its own listeners ran, each event
// is forwarded to the global UI dispatcher, whose listeners (the views) update themselves.
// Every dispatch reads the chain of its event once when it starts: listeners added or removed while
// it runs take effect from the next dispatch of that name. Chains are found by the name's interned id.
#include <memory>
#include <string>
#include <vector>

#include "frame/event_data.h"
#include "frame/event_names.h"
#include "frame/event_table.h"
#include "platform/delegate.h"

namespace kestrel::basic {

using Listener = engine::Delegate<void(EventData&)>;

class EventDispatcher {
 public:
  using Chain = std::shared_ptr<const std::vector<Listener>>;

  static EventDispatcher& globalDispatcher();

  EventDispatcher* transmitDispatcher = nullptr;
  EventTable<Chain> HandlerMap;
  // Listeners registered to be called once, by event.
  EventTable<std::vector<Listener>> OnceHandlerMap;
  bool fromTransmitParent = false;

  EventDispatcher() = default;
  virtual ~EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // A listener is at most once in a chain: adding it again moves it to the end (or the front).
  virtual void AddEventListener(const std::string& eventType, const Listener& listener, bool callFirst = false);
  virtual void AddEventListener(int eventType, const Listener& listener, bool callFirst = false);
  virtual void AddEventListenerOnce(const std::string& eventType, const Listener& listener, bool callFirst = false);
  virtual void AddEventListenerOnce(int eventType, const Listener& listener, bool callFirst = false);
  virtual void RemoveEventListener(const std::string& eventType, const Listener& listener);
  virtual void RemoveEventListener(int eventType, const Listener& listener);
  virtual void RemoveAllEventListeners(const std::string& eventType);
  void RemoveAllEventListeners(const char* eventType) { RemoveAllEventListeners(std::string(eventType)); }
  virtual void RemoveAllEventListeners();

  EventData DispatchEvent(const std::string& eventType, int val);
  EventData DispatchEvent(const std::string& eventType, const std::string& val);
  EventData DispatchEvent(const std::string& eventType, const char* val) {
    return DispatchEvent(eventType, std::string(val));
  }
  EventData DispatchEvent(const std::string& eventType, Args val);
  // Name constants (the events' `const char*` names) find their id by address.
  EventData DispatchEvent(const char* eventType, int val);
  EventData DispatchEvent(const char* eventType, const std::string& val);
  EventData DispatchEvent(const char* eventType, const char* val) { return DispatchEvent(eventType, std::string(val)); }
  EventData DispatchEvent(const char* eventType, Args val);
  virtual EventData& DispatchEvent(EventData& e);
  EventData DispatchEvent(EventData&& e) {
    DispatchEvent(e);
    return std::move(e);
  }

 private:
  void callChain(EventData& e);
  void removeListener(EventId id, const Listener& listener);
  void forgetOnce(EventId id, const Listener& listener);
};

}  // namespace kestrel::basic
