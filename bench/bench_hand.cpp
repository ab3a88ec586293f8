// The hand's layout with 10 cards while the pointer sweeps over it: CPU per layout and heap
// allocations per layout (the target is none), counted by a replaced global operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/boot/launch.h"
#include "app/engine_setup.h"
#include "battle/model/card_inst_vo.h"
#include "data/base_data.h"
#include "frame/asset_bundle_manager.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "frame/path_manager.h"
#include "frame/ui/base_panel.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "run/start_menu_module.h"
#include "screens/battle/battle_card_view.h"

// The replaced operator new hands out malloc's memory, which the replaced delete frees; GCC cannot
// see that pairing where it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// A running total for the whole process that is never reset, so a reading means something only as
// the difference of two loads. The standard array form of new forwards to the replaced one below
// and is counted too.
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken here for exhausted memory, so a request for
  // zero bytes asks for one.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kCards = 10;

void BM_HandLayoutTenCards(benchmark::State& state) {
  kestrel::basic::PathManager::setStreamingAssetsPath(CLOUDPEAK_STREAMING_ASSETS);
  engine::Log::Capture quiet;
  engine::PlayerPrefs::open(":memory:");
  {
    engine::App app({.headless = true});
    app::EngineSetup engine(app, {.headless = true, .width = 1920, .height = 1080});
    app::launchGame();
    // Stops as soon as the start menu has a panel, or after 2000 frames.
    for (int i = 0; i < 2000 && !(ModulesManager::startMenu && ModulesManager::startMenu->getPanel()); ++i)
      app.runFrame();
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    app.runFrames(2);
    engine::PackResolver resolver = ModulesManager::uiResolver();
    auto* hand = engine::instantiateTemplate(modules::battle::BattleCardView::kTemplate, resolver,
                                             engine::Stage::current().Find("gameroot/uiroot"))
                     ->GetComponent<modules::battle::BattleCardView>();
    modules::battle::CardList cards;
    // Walking the records in file order fills the hand with the first ten of the card type, the
    // same ten for the same tables.
    for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
      if (record.itemType == modules::battle::CardItemType::CARD && static_cast<int>(cards.size()) < kCards)
        cards.push_back(modules::battle::CardInstVo::create(record));
    hand->addCards(cards);
    app.runFrames(30);
    float x = 500;
    long layouts = 0, made = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // From 500 the steps run 507, 514 and so on to 1403, the first value past 1400, after which
      // x returns to 500: 130 positions a sweep.
      x = x > 1400 ? 500 : x + 7;  // the pointer sweeps along the row
      engine.input.injectPointerMove({x, 900});
      engine.input.pollInput();
      state.ResumeTiming();
      // Loaded after the pointer has been moved and polled, so allocations made by the input code
      // stay out of the count.
      const long before = allocations.load();
      hand->layOut();
      made += allocations.load() - before;
      ++layouts;
    }
    state.counters["allocations_per_layout"] = static_cast<double>(made) / static_cast<double>(layouts);
    state.counters["magnified"] = hand->magnifiedCard();
  }
  // The benchmark library may call this function several times while settling the iteration count,
  // so state that outlives the app is cleared before the next launch.
  ModulesManager::removeAll();
  kestrel::basic::AssetBundleManager::allitems.clear();
  engine::SceneManager::reset();
  BaseData::isInit = false;
  engine::PlayerPrefs::close();
}
BENCHMARK(BM_HandLayoutTenCards)->Unit(benchmark::kMicrosecond);

}  // namespace
