#pragma once
// The collection book: every card, magic weapon and elixir of the game, grouped by role or class,
// with how many of each group the player has ever obtained.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/panel_with_view.h"

struct CardBaseVo;

namespace modules::baolu {

class BaoluModule;
class BaoluPanel;
// The module's screen root; the screens make its view (the book's three views and their tabs).
class BaoluPanel : public kestrel::ui::basic::PanelWithView<BaoluModule, BaoluPanel> {};

class BaoluModel {};

// Known and total items of one group.
using UnlockProgress = std::pair<std::int32_t, std::int32_t>;

class BaoluLogic : public kestrel::ui::basic::BaseService {
 public:
  // Obtained in some run: the item itself, or for an upgraded card the card it upgrades.
  static bool isKnown(const CardBaseVo& item);

  // The starting-version cards of the role tabID in table order, and the upgrade of each that has
  // one, in the same order.
  void getCards(std::int32_t tabID, std::vector<const CardBaseVo*>& data,
                std::vector<const CardBaseVo*>& levelUpData) const;
  void getMagicWeapons(std::int32_t tabID, std::vector<const CardBaseVo*>& data) const;
  void getDrugs(std::vector<const CardBaseVo*>& data) const;
  // Per group, (known, total): starting-version cards by role for type 1; elixirs (2) and magic
  // weapons (3) by class.
  void getCardsUnlockData(std::map<std::int32_t, UnlockProgress>& unlockData, std::int32_t cardType) const;
};

class BaoluModule : public kestrel::ui::basic::ModelServiceModule<BaoluModel, BaoluLogic> {
 public:
  void init() override;
};

}  // namespace modules::baolu
