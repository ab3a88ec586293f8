#pragma once
// The battle module: the one battle model, the battle service and the battle screen. Of the model
// only the kill counts per card outlive a restart, under "Battle".
#include "battle/battle_logic.h"
#include "battle/model/battle_model.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::battle {

class BattleModule;
// The module's screen root; its views come with the screen.
class BattlePanel : public kestrel::ui::basic::BasePanel<BattleModule> {
 public:
  // Closing the fight's screen also takes away the battlefield a lost fight leaves behind.
  void Hide() override;
};

class BattleModule : public kestrel::ui::basic::ModelServiceModule<BattleModel, BattleLogic> {
 public:
  static constexpr const char* kStoreKey = "Battle";

  // Takes back what init() installed into the run state and the localised texts.
  ~BattleModule() override;
  // Also installs the model's counters as readers of card descriptions and the hero-hurt hooks of
  // the run state.
  void init() override;
  // {"cardKilledCountDic": {"<level-0 card ID>": count, ...}}
  void saveModel() override;
  // Takes back the kill counts only; a damaged text fails with the key named.
  void loadModel() override;
  // Removes the stored kill counts; the live model keeps them.
  void clearModel() override;
};

}  // namespace modules::battle
