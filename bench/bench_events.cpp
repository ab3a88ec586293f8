// One event dispatched on the global dispatcher to 10 global and 10 UI listeners.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/event_dispatcher.h"
#include "frame/ui_event_dispatcher.h"

using namespace kestrel::basic;

namespace {
struct Counter {
  long hits = 0;
  void on(EventData& e) { hits += e.intVal; }
};
}  // namespace

static void DispatchToTenGlobalAndTenUIListeners(benchmark::State& state) {
  auto& global = EventDispatcher::globalDispatcher();
  auto& ui = UIEventDispatcher::globalUIDispatcher();
  // Links the two dispatchers, so that one dispatch on the global one also reaches the UI
  // listeners.
  global.transmitDispatcher = &ui;
  // Sized up front and never grown, because the listeners point at its elements.
  std::vector<Counter> counters(20);
  for (int i = 0; i < 10; ++i) global.AddEventListener("MpHpUpdate", Listener::of(&counters[i], &Counter::on));
  for (int i = 10; i < 20; ++i) ui.AddEventListener("MpHpUpdate", Listener::of(&counters[i], &Counter::on));
  const std::string name = "MpHpUpdate";
  for (auto _ : state) benchmark::DoNotOptimize(global.DispatchEvent(name, 1));
  // Both dispatchers outlive this function, so the listeners must go before the counters they
  // point at are destroyed.
  global.RemoveAllEventListeners();
  ui.RemoveAllEventListeners();
  global.transmitDispatcher = nullptr;
}
BENCHMARK(DispatchToTenGlobalAndTenUIListeners);
