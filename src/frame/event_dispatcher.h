#pragma once
// Named events. Services dispatch on the global dispatcher; after its own listeners ran, each event
// is forwarded to the global UI dispatcher, whose listeners (the views) update themselves.
// Every dispatch reads the chain of its event once when it starts: listeners added or removed while
// it runs take effect from the next dispatch of that name.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/event_data.h"
#include "platform/delegate.h"

namespace kestrel::basic {

using Listener = engine::Delegate<void(EventData&)>;

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class EventDispatcher {
 public:
  using Chain = std::shared_ptr<const std::vector<Listener>>;

  static EventDispatcher& globalDispatcher();

  EventDispatcher* transmitDispatcher = nullptr;
  std::unordered_map<std::string, Chain, StringHash, std::equal_to<>> HandlerMap;
  // Listeners registered to be called once, by event name.
  std::unordered_map<std::string, std::vector<Listener>, StringHash, std::equal_to<>> OnceHandlerMap;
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
  virtual EventData& DispatchEvent(EventData& e);
  EventData DispatchEvent(EventData&& e) {
    DispatchEvent(e);
    return std::move(e);
  }

 private:
  void callChain(EventData& e);
  void forgetOnce(std::string_view eventType, const Listener& listener);
};

}  // namespace kestrel::basic
