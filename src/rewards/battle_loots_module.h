#pragma once
// The loot of a won fight, taken entry by entry, and leaving it: the fight ends and the run goes
// on to the map or to the event that follows the fight.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/model/loot_vo.h"
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"
#include "rewards/adventure/screen_visit.h"

namespace modules::battleloots {

class BattleLootsModule;
// The module's screen root; its views come with the screen.
class BattleLootsPanel : public kestrel::ui::basic::BasePanel<BattleLootsModule> {};

// The loot list is the battle model's; nothing is kept here.
class BattleLootsModel {};

class BattleLootsLogic : public kestrel::ui::basic::BaseService {
 public:
  using ChoiceView = std::function<void(const std::shared_ptr<battle::LootVo>&)>;

  // Set by the screen: open the card choice (a card loot) or the magic weapon choice (a boss item).
  ChoiceView showCardChoice;
  ChoiceView showMagicWeaponChoice;

  // The entry at `index` of the battle's loot list was selected: a choice of several opens its view
  // and every offered item counts as obtained; any other entry is taken at once (an elixir counts
  // as obtained even when the bar is full).
  void selectLoot(std::size_t index);
  // The choice view's pick: takes the entry with the chosen card record, if it is still listed.
  void chooseItem(const std::shared_ptr<battle::LootVo>& loot, std::int32_t cardID);
  // The loot screen was closed. After a won fight the fight ends ("ExitBattle") and the run goes on
  // to the fight's follow-up event or to the map; opened by an event, the event just goes on.
  // Entries left untaken are lost.
  void leave();
};

class BattleLootsModule : public kestrel::ui::basic::ModelServiceModule<BattleLootsModel, BattleLootsLogic> {
 public:
  // Leaving the screen runs leave().
  void init() override;

 private:
  adventure::ScreenVisit visit_;
};

}  // namespace modules::battleloots
