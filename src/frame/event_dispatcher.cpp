/*
 * Keeps an ordered chain of listeners for each event name, calls it with the dispatched record,
 * then hands the same record to transmitDispatcher if one is set. Chains are copy-on-write: adding
 * or removing builds a new vector and swaps the pointer, so a running dispatch keeps walking the
 * one it took. Once-listeners sit in the ordinary chain and are also marked in OnceHandlerMap,
 * whose entry is used up before the chain is called.
 */
#include "frame/event_dispatcher.h"

#include <algorithm>

namespace kestrel::basic {

namespace {
// Removes the last occurrence of `listener`; returns false when it is not in `chain`.
bool eraseLast(std::vector<Listener>& chain, const Listener& listener) {
  auto it = std::find(chain.rbegin(), chain.rend(), listener);
  if (it == chain.rend()) return false;
  // base() of a reverse iterator points one past its element, hence the std::next: in the chain A,
  // B, A the search for A stops at index 2, and index 2 is what gets erased.
  chain.erase(std::next(it).base());
  return true;
}

// While a forwarded event runs, the receiving dispatcher knows it came from its parent.
class TransmitScope {
 public:
  // Saves the old flag instead of assuming false, so nested forwards to one dispatcher unwind
  // correctly: the inner scope puts back true, the outer one false.
  explicit TransmitScope(EventDispatcher& d) : d_(d), previous_(d.fromTransmitParent) { d_.fromTransmitParent = true; }
  ~TransmitScope() { d_.fromTransmitParent = previous_; }
  TransmitScope(const TransmitScope&) = delete;
  TransmitScope& operator=(const TransmitScope&) = delete;

 private:
  EventDispatcher& d_;
  bool previous_;
};
}  // namespace

EventDispatcher& EventDispatcher::globalDispatcher() {
  static EventDispatcher instance;
  return instance;
}

void EventDispatcher::AddEventListener(const std::string& eventType, const Listener& listener, bool callFirst) {
  auto it = HandlerMap.find(eventType);
  if (it == HandlerMap.end()) {
    HandlerMap.emplace(eventType, std::make_shared<const std::vector<Listener>>(1, listener));
    return;
  }
  auto chain = std::make_shared<std::vector<Listener>>(*it->second);
  // Taking out the old entry first keeps the listener unique: adding A to the chain A, B gives B,
  // A, or A, B again with callFirst.
  eraseLast(*chain, listener);
  if (callFirst)
    chain->insert(chain->begin(), listener);
  else
    chain->push_back(listener);
  it->second = std::move(chain);
}

void EventDispatcher::AddEventListener(int eventType, const Listener& listener, bool callFirst) {
  // Numeric events share the map with named ones, so 12 and "12" are the same event.
  AddEventListener(std::to_string(eventType), listener, callFirst);
}

void EventDispatcher::AddEventListenerOnce(const std::string& eventType, const Listener& listener, bool callFirst) {
  AddEventListener(eventType, listener, callFirst);
  // The mark is separate from the chain, so a listener that was already added normally becomes a
  // once-listener here.
  auto& once = OnceHandlerMap[eventType];
  if (std::find(once.begin(), once.end(), listener) == once.end()) once.push_back(listener);
}

void EventDispatcher::AddEventListenerOnce(int eventType, const Listener& listener, bool callFirst) {
  AddEventListenerOnce(std::to_string(eventType), listener, callFirst);
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, const Listener& listener) {
  // The mark is dropped even when no chain is found; a leftover would make a later ordinary
  // registration of this listener end after one dispatch.
  forgetOnce(eventType, listener);
  auto it = HandlerMap.find(eventType);
  if (it == HandlerMap.end()) return;
  auto chain = std::make_shared<std::vector<Listener>>(*it->second);
  if (!eraseLast(*chain, listener)) return;
  if (chain->empty())
    HandlerMap.erase(it);
  else
    it->second = std::move(chain);
}

void EventDispatcher::RemoveEventListener(int eventType, const Listener& listener) {
  RemoveEventListener(std::to_string(eventType), listener);
}

void EventDispatcher::RemoveAllEventListeners(const std::string& eventType) {
  HandlerMap.erase(eventType);
  OnceHandlerMap.erase(eventType);
}

void EventDispatcher::RemoveAllEventListeners() {
  HandlerMap.clear();
  OnceHandlerMap.clear();
}

void EventDispatcher::forgetOnce(std::string_view eventType, const Listener& listener) {
  auto it = OnceHandlerMap.find(eventType);
  if (it == OnceHandlerMap.end()) return;
  std::erase(it->second, listener);
  if (it->second.empty()) OnceHandlerMap.erase(it);
}

EventData EventDispatcher::DispatchEvent(const std::string& eventType, int val) {
  EventData e{Args{}};
  e.eventType = eventType;
  e.intVal = val;
  return DispatchEvent(std::move(e));
}

EventData EventDispatcher::DispatchEvent(const std::string& eventType, const std::string& val) {
  EventData e{Args{}};
  e.eventType = eventType;
  e.strVal = val;
  return DispatchEvent(std::move(e));
}

EventData EventDispatcher::DispatchEvent(const std::string& eventType, Args val) {
  EventData e{std::move(val)};
  e.eventType = eventType;
  return DispatchEvent(std::move(e));
}

// Listeners of the forward target receive the same record after this dispatcher's own, so they see
// whatever those wrote into it, returnVal included. An exception that leaves a listener skips the
// rest of the chain and the forward.
EventData& EventDispatcher::DispatchEvent(EventData& e) {
  callChain(e);
  if (transmitDispatcher) {
    TransmitScope scope(*transmitDispatcher);
    transmitDispatcher->DispatchEvent(e);
  }
  return e;
}

void EventDispatcher::callChain(EventData& e) {
  auto it = HandlerMap.find(e.eventType);
  if (it == HandlerMap.end()) return;
  // Must be taken before the once-listeners are removed, or they would miss this very call. The
  // shared pointer also keeps the vector alive if a listener removes the whole event while it
  // runs.
  const Chain chain = it->second;  // this dispatch's snapshot
  if (auto once = OnceHandlerMap.find(e.eventType); once != OnceHandlerMap.end()) {
    // Once-listeners leave the chain before it is called, also when they share it with others.
    const auto due = std::move(once->second);
    // With the entry erased, forgetOnce() inside RemoveEventListener finds nothing to change, and
    // the loop walks its own list. Removing before calling also means that a listener which
    // dispatches the same event again is not called a second time.
    OnceHandlerMap.erase(once);
    for (const auto& l : due) RemoveEventListener(e.eventType, l);
  }
  for (const auto& listener : *chain) listener(e);
}

}  // namespace kestrel::basic
