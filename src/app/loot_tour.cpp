/*
 * Wins a fight in each language and photographs its loot screen. Once the screen is up, the real
 * loot is replaced by a made-up list holding an entry of each kind, so the pictures do not depend
 * on what the fight dropped. shootLoot then addresses entries by their position in that list: one
 * for the tip, two for the pick dialogs, and one for the pick that flies off. The pass ends with
 * the loot and the map closed, as the next fight is entered directly.
 */
#include "app/loot_tour.h"

#include <memory>
#include <string>
#include <vector>

#include "app/screen_centre.h"
#include "app/tour_fight.h"
#include "battle/battle_event.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "screens/loot/battle_loots_view.h"
#include "uikit/base_item_render.h"

namespace app {

namespace {

// The most frames spent waiting for the loot screen after the monsters are killed.
constexpr int kFrameLimit = 600;

// An entry with a choice passes item 0 and lists its candidates in `offered`; an entry for a
// single thing leaves that list out.
std::shared_ptr<modules::battle::LootVo> lootOf(std::int32_t type, std::int32_t item, std::int32_t count,
                                                std::vector<std::int32_t> offered = {}) {
  auto loot = std::make_shared<modules::battle::LootVo>();
  loot->bootType = type;
  loot->itemID = item;
  loot->count = count;
  // Set only for a real choice, so a plain entry keeps the selItems it was made with.
  if (!offered.empty()) loot->selItems = std::move(offered);
  return loot;
}

// The first IDs of the card table of that kind of item: from the `skip`th on, `count` of them.
std::vector<std::int32_t> itemsOf(std::int32_t itemType, std::size_t count, std::size_t skip = 0) {
  // Counts records of the wanted kind only. With skip 20 and count 3, the first twenty matches are
  // passed over and the 21st to 23rd are returned. A table with fewer matches gives a shorter
  // list, or an empty one.
  std::vector<std::int32_t> ids;
  // File order keeps the choice the same from run to run, and so the pictures comparable.
  for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder()) {
    if (record.itemType != itemType) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    if (ids.size() < count) ids.push_back(id);
  }
  return ids;
}

// Every kind of entry a loot screen shows, picks and items of their own kind included.
modules::battle::LootList everyKind() {
  // The order matters: shootLoot uses entry 1 (the elixir) for the tip and entries 3 and 4 for the
  // pick dialogs. A new kind belongs at the end, or those numbers have to follow. The front()
  // calls need at least one elixir and one magic weapon in the card table.
  return {lootOf(DropItemType::MONEY, 0, 42),
          lootOf(DropItemType::DRUG, itemsOf(CardItemType::DRUG, 1).front(), 2),
          lootOf(DropItemType::MAGIC_WEAPON, itemsOf(CardItemType::MAGIC_WEAPON, 1).front(), 1),
          lootOf(DropItemType::CARD, 0, 3, itemsOf(CardItemType::CARD, 3, 20)),
          lootOf(DropItemType::BOSS_ITEM, 0, 3, itemsOf(CardItemType::MAGIC_WEAPON, 3, 1)),
          lootOf(DropItemType::STEALED, 0, 15)};
}

}  // namespace

// The language is set before the fight begins, so the fight and its loot screen are built in it.
void shootLoot(engine::App& app, EngineSetup& engine, std::int32_t group, const TourShot& shot) {
  forEachLanguageOverAFight(app, group, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    // The monsters are killed through the battle logic once the first hand is there, so the fight
    // ends by its own path and brings up the loot screen.
    untilFirstHand(app);
    for (const auto& monster : modules::battle::battleModel().enemyStates)
      modules::battle::battleLogic().killMonster(monster);
    for (int i = 0; i < kFrameLimit && !modules::battleloots::BattleLootsView::shown(); ++i) app.runFrame();
    modules::battleloots::BattleLootsView* view = modules::battleloots::BattleLootsView::shown();
    // Ends this language's pass alone; the lambda returns, not shootLoot.
    if (!view) return;
    app.advanceSeconds(1);
    // Replaced after the view is up, then announced by the event, because changing the model alone
    // does not tell the view to show the new list.
    modules::battle::battleModel().boots = everyKind();
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(modules::battle::BattleEvent::BootsChanged,
                                                                      kestrel::basic::Args{});
    app.runFrames(2);
    shootBothSizes(shot, "loot_entries" + suffix);
    engine.render.display().resize(1920, 1080);
    // The entry's centre is measured next, so the layout gets three frames at the restored size.
    app.runFrames(3);
    engine.input.injectPointerMove(screenCentre(view->entry(1)->gameObject()));
    app.runFrames(3);
    shootBothSizes(shot, "loot_elixir_tip" + suffix);
    // Moves the pointer off the entry into a corner, so that the tip is not in the pictures that
    // follow.
    engine.input.injectPointerMove({5, 5});
    engine.render.display().resize(1920, 1080);
    app.runFrames(3);
    for (const auto& [entry, name] : {std::pair{3, "loot_card_pick"}, std::pair{4, "loot_magic_weapon_pick"}}) {
      engine.input.pressWithoutPointer(view->entry(entry)->gameObject());
      app.runFrames(2);
      shootBothSizes(shot, name + suffix);
      // The dialog is closed without a pick, which leaves the entry there to be opened again;
      // entry 3 is needed once more below.
      if (modules::battleloots::CardSelView* choice = view->openChoice()) choice->hide();
      engine.render.display().resize(1920, 1080);
      app.runFrames(3);
    }
    // Opens the card choice a second time, now to take its second card, as items count from 0.
    engine.input.pressWithoutPointer(view->entry(3)->gameObject());
    app.runFrames(2);
    if (modules::battleloots::CardSelView* choice = view->openChoice())
      engine.input.pressWithoutPointer(choice->item(1)->gameObject());
    // Short enough to catch the pick in flight; the full second after the picture lets it land
    // before the view is closed.
    app.advanceSeconds(0.35);
    shot("loot_pick_flying" + suffix + "_1920x1080", 1920, 1080);
    app.advanceSeconds(1);
    // Continue leaves the fight for the map; the tour's next fight is entered straight, without it.
    view->close();
    app.runFrames(3);
    kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();
    app.runFrames(3);
  });
}

}  // namespace app
