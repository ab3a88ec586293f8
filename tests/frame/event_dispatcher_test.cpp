/*
 * Checks whom the global dispatcher calls for an event, in which order and with what payload. A
 * dispatch runs the global chain of that event first and then forwards the record to the UI
 * dispatcher, which accepts events by no other way. Probes register as listeners and append
 * "name:event" to one shared trace, so comparing the trace proves both the calls and their order.
 * The last test leaves the dispatchers aside and counts copies made while an argument list is
 * built.
 */
#include "frame/event_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/ui_event_dispatcher.h"
#include "support/clean_dispatchers.h"

using kestrel::basic::Args;
using kestrel::basic::EventData;
using kestrel::basic::Listener;
using kestrel::basic::UIEventDispatcher;

namespace {

// A listener owner that writes its calls into a shared trace.
struct Probe {
  std::string name;
  // Not owned: the vector must outlive the probe's calls.
  std::vector<std::string>* trace;
  // Extra work for a test to hang on a call: changing chains, dispatching again or throwing. Empty
  // means the call is just recorded.
  std::function<void(EventData&)> extra = {};

  void on(EventData& e) {
    // Recorded before the extra work, so a listener that throws still shows in the trace.
    trace->push_back(name + ":" + e.eventType);
    if (extra) extra(e);
  }
  // A second method on the same object, for registering one target twice on one event.
  void other(EventData& e) { trace->push_back(name + ".other:" + e.eventType); }
  // Binds this object's address and method, so the probe must stay where it is while registered.
  // Two calls give listeners that count as the same one, which lets tests remove or move a
  // listener with a newly made value.
  Listener listener() { return Listener::of(this, &Probe::on); }
};

struct EventDispatchTest : ::testing::Test {
  testsupport::CleanDispatchers d;
  // Shared by the four probes, so global and view calls appear in one sequence.
  std::vector<std::string> trace;
  Probe a{"a", &trace}, b{"b", &trace}, c{"c", &trace}, view{"view", &trace};
};

}  // namespace

// The chain grows to a, b and becomes b, a when a is added again, which gives the first two
// entries. Putting c in front then makes it c, b, a for the second dispatch.
TEST_F(EventDispatchTest, AListenerIsInAChainOnceAndAddingAgainMovesIt) {
  d.global.AddEventListener("E", a.listener());
  d.global.AddEventListener("E", b.listener());
  d.global.AddEventListener("E", a.listener());  // moves a to the end
  d.global.DispatchEvent("E", Args{});
  // The third argument asks for the front of the chain instead of the end.
  d.global.AddEventListener("E", b.listener(), true);  // already first: stays first
  d.global.AddEventListener("E", c.listener(), true);
  d.global.DispatchEvent("E", Args{});
  EXPECT_EQ(trace, (std::vector<std::string>{"b:E", "a:E", "c:E", "b:E", "a:E"}));
}

TEST_F(EventDispatchTest, GlobalListenersRunBeforeTheViewsInChainOrder) {
  // Registered before the global listeners, yet expected last: the order between dispatchers does
  // not depend on registration time.
  d.ui.AddEventListener("E", view.listener());
  d.global.AddEventListener("E", a.listener());
  d.global.AddEventListener("E", b.listener());
  d.global.DispatchEvent("E", 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:E", "b:E", "view:E"}));
  // The flag that lets a forwarded event in must be down again once the forward is over.
  EXPECT_FALSE(d.ui.fromTransmitParent);
}

TEST_F(EventDispatchTest, PayloadFormsFillTheRecord) {
  std::vector<EventData> seen;
  // Copies each record, so its fields can be examined after the dispatch has ended.
  Probe keeper{"k", &trace, [&](EventData& e) { seen.push_back(e); }};
  d.global.AddEventListener("E", keeper.listener());
  d.global.DispatchEvent("E", 7);
  d.global.DispatchEvent("E", "tab");
  d.global.DispatchEvent("E", Args{std::string("only")});
  d.global.DispatchEvent("E", Args{1, 2});
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].intVal, 7);
  EXPECT_TRUE(seen[0].aryVal.empty());
  EXPECT_FALSE(seen[0].data().has_value());
  EXPECT_EQ(seen[1].strVal, "tab");
  EXPECT_EQ(seen[2].dataAs<std::string>(), "only");  // a one-element list is also the data
  EXPECT_EQ(seen[2].arg<std::string>(0), "only");
  // With two elements there is no single value to offer as the data, so the elements are reached
  // by index.
  EXPECT_FALSE(seen[3].data().has_value());
  EXPECT_EQ(seen[3].arg<int>(1), 2);
  // The two failures differ: a wrong type for an existing element is a runtime_error, while index
  // 2 in a list of two is out_of_range.
  EXPECT_THROW(seen[3].arg<std::string>(0), std::runtime_error);
  EXPECT_THROW(seen[3].arg<int>(2), std::out_of_range);
}

TEST_F(EventDispatchTest, IntegerEventNamesAreTheirDecimalText) {
  d.global.AddEventListener(5, a.listener());
  d.global.DispatchEvent("5", Args{});
  // Removal must turn the number into the same name as adding did, or the second dispatch would
  // reach a again.
  d.global.RemoveEventListener(5, a.listener());
  d.global.DispatchEvent("5", Args{});
  EXPECT_EQ(trace, (std::vector<std::string>{"a:5"}));
}

// The first dispatch still calls b, which a has just removed, and leaves out c, which a has just
// added. The second starts with the chain a, c.
TEST_F(EventDispatchTest, EachDispatchCallsTheChainAsItWasWhenItStarted) {
  a.extra = [&](EventData&) {
    d.global.RemoveEventListener("E", b.listener());
    d.global.AddEventListener("E", c.listener());
    d.ui.AddEventListener("E", view.listener());  // the UI chain is read after every global listener ran
  };
  d.global.AddEventListener("E", a.listener());
  d.global.AddEventListener("E", b.listener());
  d.global.DispatchEvent("E", Args{});
  d.global.DispatchEvent("E", Args{});
  EXPECT_EQ(trace, (std::vector<std::string>{"a:E", "b:E", "view:E", "a:E", "c:E", "view:E"}));
}

// The inner event also reaches its view before b sees the outer one, so a forward belongs to its
// own dispatch and is not put off until the outermost ends.
TEST_F(EventDispatchTest, ANestedDispatchRunsToItsEndFirst) {
  a.extra = [&](EventData& e) {
    if (e.eventType == "Outer") d.global.DispatchEvent("Inner", Args{});
  };
  d.global.AddEventListener("Outer", a.listener());
  d.global.AddEventListener("Outer", b.listener());
  d.global.AddEventListener("Inner", c.listener());
  d.ui.AddEventListener("Inner", view.listener());
  d.global.DispatchEvent("Outer", Args{});
  EXPECT_EQ(trace, (std::vector<std::string>{"a:Outer", "c:Inner", "view:Inner", "b:Outer"}));
}

TEST_F(EventDispatchTest, OnceListenersRunOnceAloneOrInASharedChain) {
  d.global.AddEventListenerOnce("InitPanel5", a.listener());
  d.global.AddEventListenerOnce("Shared", b.listener());
  d.global.AddEventListener("Shared", c.listener());
  // The first round runs all three listeners; the second adds just c, the one registered for good.
  for (int i = 0; i < 2; ++i) {
    d.global.DispatchEvent("InitPanel5", Args{});
    d.global.DispatchEvent("Shared", Args{});
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"a:InitPanel5", "b:Shared", "c:Shared", "c:Shared"}));
  // A chain that loses its last listener is erased, not kept empty, and no once mark stays behind.
  EXPECT_FALSE(d.global.HandlerMap.contains("InitPanel5"));
  EXPECT_TRUE(d.global.OnceHandlerMap.empty());
}

// Removal has to drop the once mark too. A mark left over would make the ordinary registration
// below end after its first run, and the trace would hold one entry instead of two.
TEST_F(EventDispatchTest, AOnceListenerRemovedBeforeItRanLeavesNoRecordBehind) {
  d.global.AddEventListenerOnce("E", a.listener());
  d.global.RemoveEventListener("E", a.listener());
  d.global.AddEventListener("E", a.listener());  // now an ordinary listener
  for (int i = 0; i < 2; ++i) d.global.DispatchEvent("E", Args{});
  EXPECT_EQ(trace, (std::vector<std::string>{"a:E", "a:E"}));
}

TEST_F(EventDispatchTest, AThrowingListenerStopsTheChainAndTheForward) {
  a.extra = [](EventData&) { throw std::runtime_error("listener failed"); };
  d.global.AddEventListener("E", a.listener());
  d.global.AddEventListener("E", b.listener());
  d.ui.AddEventListener("E", view.listener());
  EXPECT_THROW(d.global.DispatchEvent("E", Args{}), std::runtime_error);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:E"}));

  // A view that throws leaves the UI dispatcher closed to direct dispatch again.
  a.extra = nullptr;
  // Now a and b finish and the failure comes during the forward, so the flag has to be lowered on
  // the exception's way out as well.
  view.extra = [](EventData&) { throw std::runtime_error("view failed"); };
  EXPECT_THROW(d.global.DispatchEvent("E", Args{}), std::runtime_error);
  EXPECT_FALSE(d.ui.fromTransmitParent);
}

TEST_F(EventDispatchTest, TheUIDispatcherRefusesDirectDispatch) {
  d.ui.AddEventListener("E", view.listener());
  try {
    d.ui.DispatchEvent("E", 1);
    // Reached just when nothing was thrown. The catch is written out because the message is
    // compared too.
    ADD_FAILURE() << "direct dispatch was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "ui事件派发器 只能接受 转发消息 不可派发，调用service内方法 执行派发");
  }
  EXPECT_TRUE(trace.empty());
}

// Removal goes by target: both methods on E and the one on F disappear, while a, another target on
// E, still runs.
TEST_F(EventDispatchTest, RemovingATargetRemovesEveryListenerItRegistered) {
  d.ui.AddEventListener("E", Listener::of(&view, &Probe::on));
  d.ui.AddEventListener("E", Listener::of(&view, &Probe::other));  // two methods on one event
  d.ui.AddEventListener("F", Listener::of(&view, &Probe::on));
  d.ui.AddEventListener("E", a.listener());
  d.ui.RemoveAllEventListeners(&view);
  d.global.DispatchEvent("E", Args{});
  d.global.DispatchEvent("F", Args{});
  EXPECT_EQ(trace, (std::vector<std::string>{"a:E"}));
  // The target's own entry must go as well, so its address does not linger as a key.
  EXPECT_FALSE(d.ui.listeningDic.contains(&view));
}

TEST_F(EventDispatchTest, AnEventWithoutListenersIsOnlyForwardedAndComesBackUnchanged) {
  d.ui.AddEventListener("Nobody", view.listener());
  EventData e{Args{3}};
  e.eventType = "Nobody";
  EventData& back = d.global.DispatchEvent(e);
  // The caller gets its own record back, not a copy, so it can read what listeners left in it.
  EXPECT_EQ(&back, &e);
  EXPECT_EQ(back.arg<int>(0), 3);
  EXPECT_EQ(trace, (std::vector<std::string>{"view:Nobody"}));
  // Without a dispatcher to forward to, the dispatch ends after the global chain: the view is not
  // called and the trace stays at one entry.
  d.global.transmitDispatcher = nullptr;  // before the registry sets up the forward
  d.global.DispatchEvent("Nobody", Args{});
  EXPECT_EQ(trace.size(), 1u);
}

// Any shortcut from a stored id or a text address to a chain must be checked against the current
// name. Otherwise the second and fourth dispatches would call a again instead of b.
TEST_F(EventDispatchTest, ARenamedRecordOrAReusedNameBufferReachesTheChainOfItsCurrentName) {
  d.global.AddEventListener("A", a.listener());
  d.global.AddEventListener("B", b.listener());
  EventData e{Args{}};
  e.eventType = "A";
  d.global.DispatchEvent(e);
  e.eventType = "B";  // the record keeps the id of "A"
  d.global.DispatchEvent(e);
  char name[] = "A";
  d.global.DispatchEvent(static_cast<const char*>(name), Args{});
  name[0] = 'B';  // the same address now spells another event
  d.global.DispatchEvent(static_cast<const char*>(name), Args{});
  EXPECT_EQ(trace, (std::vector<std::string>{"a:A", "b:B", "a:A", "b:B"}));
}

TEST(EventArgs, ABracedListCopiesOrMovesEachValueOnceAndAListIsTakenWhole) {
  // Copies add to a counter outside the object, so copies made inside the list are counted too;
  // moves leave it alone.
  struct Counted {
    int* copies;
    explicit Counted(int* c) : copies(c) {}
    Counted(const Counted& o) : copies(o.copies) { ++*copies; }
    Counted(Counted&& o) noexcept = default;
  };
  int copies = 0;
  Counted kept{&copies};
  const Args args{kept, Counted{&copies}, 3};
  EXPECT_EQ(copies, 1);  // the lvalue, into its place; the temporary is moved
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(std::any_cast<int>(args[2]), 3);
  // Braces could also be read as a one-element list whose element is the list, which would give
  // size 1.
  EXPECT_EQ(Args{args}.size(), 3u);  // a copy of the list, not a list holding it
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ((Args{std::vector<std::any>{1, 2}}.size()), 2u);
}
