#pragma once
// A treasure: four closed chests, each holding one loot of the treasure's drops. The player opens
// chests and takes what they hold; leaving finishes the map node.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/model/loot_vo.h"
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/panel_with_view.h"
#include "rewards/adventure/screen_visit.h"

struct CardBaseVo;

namespace modules::treasure {

class TreasureModule;
// The module's screen root; its view (TreasureView) comes with the screen.
class TreasurePanel : public kestrel::ui::basic::PanelWithView<TreasureModule, TreasurePanel> {};

// One chest.
struct TreasureLootVo {
  static constexpr std::int32_t CLOSED = 0;
  static constexpr std::int32_t OPEN = 1;  // its content is shown
  static constexpr std::int32_t TAKEN = 2;

  std::shared_ptr<battle::LootVo> lootVo;  // none when the drops gave fewer loots than chests
  std::int32_t randBgIndex = 0;            // picture of the closed chest, 1..7
  std::int32_t pickState = CLOSED;
};

class TreasureModel {
 public:
  static constexpr std::size_t kChests = 4;
  std::array<TreasureLootVo, kChests> loots{};
};

class TreasureLogic : public kestrel::ui::basic::BaseService {
 public:
  std::vector<std::int32_t> dropIDs;  // the drops of the treasure on show

  // Remembers the drops and shows the treasure.
  void showPanel(const std::vector<std::int32_t>& drops);
  // Four different chest pictures (likelier the higher), the drops' loots in chest order, all closed.
  void calcLoots();
  // Opens a closed chest: what it shows counts as seen in the progress record. False for a chest
  // that is not closed or holds nothing.
  bool openChest(std::size_t chest);
  // Takes an open chest's loot (selCard: the chosen card of a card choice, or none); the chest is
  // taken only when the run accepts the item.
  bool pickLoot(TreasureLootVo& realData, const CardBaseVo* selCard);
  // Takes chest `chest` as its click does: the loot is offered as the battle's only loot meanwhile.
  bool takeChest(std::size_t chest, const CardBaseVo* selCard);
  // For a card chosen in the loot's card pick: the open chest's loot becomes the battle's only loot,
  // which the pick takes with the chosen card. Null for a chest that is not open.
  std::shared_ptr<battle::LootVo> lendChest(std::size_t chest);
  // The pick took the lent loot: the chest is taken and the battle's loot list is empty again.
  void chestChosen(std::size_t chest);
  // The treasure screen was opened.
  void onShown() { open_ = true; }
  // The treasure was left, taken or not: the map node is finished and the map shown again.
  void onClosed();

 private:
  bool open_ = false;
};

class TreasureModule : public kestrel::ui::basic::ModelServiceModule<TreasureModel, TreasureLogic> {
 public:
  // Leaving the screen runs onClosed.
  void init() override;

 private:
  adventure::ScreenVisit visit_;
};

}  // namespace modules::treasure
