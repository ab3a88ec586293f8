/*
 * Keeps an ordered chain of listeners per interned event name and runs a record through it, then
 * through the parent dispatcher if one is set. Chains are shared and never changed in place:
 * adding or removing a listener swaps in a new copy, so a dispatch under way keeps the chain it
 * started with. Once-listeners sit in the ordinary chain and are also marked in a second map,
 * which callChain uses to take them out before calling.
 */
#include "frame/event_dispatcher.h"

#include <algorithm>

namespace kestrel::basic {

namespace {
// Removes the last occurrence of `listener`; returns false when it is not in `chain`.
bool eraseLast(std::vector<Listener>& chain, const Listener& listener) {
  // The search runs backwards, and base() of a reverse iterator points one past its element, hence
  // the step before the erase: in A, B, A the A at index 2 goes.
  auto it = std::find(chain.rbegin(), chain.rend(), listener);
  if (it == chain.rend()) return false;
  chain.erase(std::next(it).base());
  return true;
}

// A record of a name constant, with its id.
EventData record(const char* eventType, Args val) {
  // Name and id both come from EventNames, so callChain finds them matching and needs no second
  // lookup.
  EventData e{std::move(val)};
  e.id = EventNames::idOf(eventType);
  e.eventType = EventNames::nameOf(e.id);
  return e;
}

// While a forwarded event runs, the receiving dispatcher knows it came from its parent.
class TransmitScope {
 public:
  // The old value is kept rather than assuming false, because a listener may dispatch again while
  // a forwarded event is running; the inner scope must not clear the outer one's flag.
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
  // A new id gets a null slot here, which the next step fills at once; other code dereferences the
  // chains it finds without a null test.
  Chain& slot = HandlerMap[EventNames::idOf(eventType)];
  if (!slot) {
    slot = std::make_shared<const std::vector<Listener>>(1, listener);
    return;
  }
  auto chain = std::make_shared<std::vector<Listener>>(*slot);
  // Adding a listener again moves it instead of doubling it: with A, B in the chain, adding A
  // gives B, A, or A, B with callFirst.
  eraseLast(*chain, listener);
  if (callFirst)
    chain->insert(chain->begin(), listener);
  else
    chain->push_back(listener);
  slot = std::move(chain);
}

void EventDispatcher::AddEventListener(int eventType, const Listener& listener, bool callFirst) {
  AddEventListener(std::to_string(eventType), listener, callFirst);
}

void EventDispatcher::AddEventListenerOnce(const std::string& eventType, const Listener& listener, bool callFirst) {
  AddEventListener(eventType, listener, callFirst);
  // The mark is held apart from the chain, and only once per listener, however often it is added.
  auto& once = OnceHandlerMap[EventNames::idOf(eventType)];
  if (std::find(once.begin(), once.end(), listener) == once.end()) once.push_back(listener);
}

void EventDispatcher::AddEventListenerOnce(int eventType, const Listener& listener, bool callFirst) {
  AddEventListenerOnce(std::to_string(eventType), listener, callFirst);
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, const Listener& listener) {
  if (const auto id = EventNames::find(eventType)) removeListener(*id, listener);
}

void EventDispatcher::RemoveEventListener(int eventType, const Listener& listener) {
  RemoveEventListener(std::to_string(eventType), listener);
}

void EventDispatcher::removeListener(EventId id, const Listener& listener) {
  // The once mark goes first, so it is dropped even when the listener turns out not to be in a
  // chain.
  forgetOnce(id, listener);
  Chain* slot = HandlerMap.find(id);
  if (!slot) return;
  auto chain = std::make_shared<std::vector<Listener>>(**slot);
  if (!eraseLast(*chain, listener)) return;
  // An emptied chain leaves the map with its entry, so a chain that is found has at least one
  // listener.
  if (chain->empty())
    HandlerMap.erase(id);
  else
    *slot = std::move(chain);
}

void EventDispatcher::RemoveAllEventListeners(const std::string& eventType) {
  if (const auto id = EventNames::find(eventType)) {
    // This drops only the map's hold on the chain; a dispatch already running finishes its own
    // snapshot.
    HandlerMap.erase(*id);
    OnceHandlerMap.erase(*id);
  }
}

void EventDispatcher::RemoveAllEventListeners() {
  HandlerMap.clear();
  OnceHandlerMap.clear();
}

void EventDispatcher::forgetOnce(EventId id, const Listener& listener) {
  // Goes by find, so that forgetting a listener does not create an entry for an event without
  // once-listeners.
  if (auto* once = OnceHandlerMap.find(id)) std::erase(*once, listener);
}

EventData EventDispatcher::DispatchEvent(const std::string& eventType, int val) {
  EventData e{Args{}};
  // The id stays unset here, and callChain looks it up from the text.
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

EventData EventDispatcher::DispatchEvent(const char* eventType, int val) {
  EventData e = record(eventType, Args{});
  e.intVal = val;
  return DispatchEvent(std::move(e));
}

EventData EventDispatcher::DispatchEvent(const char* eventType, const std::string& val) {
  EventData e = record(eventType, Args{});
  e.strVal = val;
  return DispatchEvent(std::move(e));
}

EventData EventDispatcher::DispatchEvent(const char* eventType, Args val) {
  return DispatchEvent(record(eventType, std::move(val)));
}

EventData& EventDispatcher::DispatchEvent(EventData& e) {
  // Own listeners run before the parent dispatcher's, and both get the same record, so the
  // parent's listeners see what these wrote into it, such as returnVal.
  callChain(e);
  if (transmitDispatcher) {
    TransmitScope scope(*transmitDispatcher);
    transmitDispatcher->DispatchEvent(e);
  }
  return e;
}

void EventDispatcher::callChain(EventData& e) {
  // A record whose name was changed since its id was taken is looked up again.
  if (e.id == kNoEventId || EventNames::nameOf(e.id) != e.eventType) e.id = EventNames::idOf(e.eventType);
  const Chain* slot = HandlerMap.find(e.id);
  if (!slot) return;
  // Holding the pointer keeps the list alive while listeners add or remove others: one removed
  // during the run is still called this time, one added waits for the next dispatch. It must be
  // copied before the once-listeners are removed, as that may replace or erase `*slot`.
  const Chain chain = *slot;  // this dispatch's snapshot
  if (auto* once = OnceHandlerMap.find(e.id)) {
    // Once-listeners leave the chain before it is called, also when they share it with others.
    const auto due = std::move(*once);
    // The list is moved out and its entry erased first, because removeListener edits the once list
    // of this same id and would otherwise change it under the loop. With the marks gone before any
    // call, a listener that dispatches the event again does not set off the once-listeners a
    // second time.
    OnceHandlerMap.erase(e.id);
    for (const auto& l : due) removeListener(e.id, l);
  }
  // Each listener gets the same record by reference and sees the changes of those before it; an
  // exception from one ends the run and reaches the dispatching code.
  for (const auto& listener : *chain) listener(e);
}

}  // namespace kestrel::basic
