#pragma once
// The battle module: the one battle model, the battle service and the battle screen. Of the model
// only the kill counts per card outlive a restart, under "Battle".
#include <functional>

#include "battle/battle_logic.h"
#include "battle/model/battle_model.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"
#include "frame/ui/base_view.h"

namespace modules::battle {

class BattleModule;
class BattlePanel;

// The fight's screen as the screens draw it (src/screens/battle/): it shows the fight and, when the
// fight is decided, its outcome, before the panel hands the fight on.
class BattlePanelScreen : public kestrel::ui::basic::BaseView<BattleModule, BattlePanel> {
 public:
  virtual void showOutcome(bool won) = 0;
};

// The module's screen root. It keeps the screen's contract with the fight's flow: it announces
// itself once its view is set up, hands the decided fight on after the view has shown it, and closes
// when the fight is left.
class BattlePanel : public kestrel::ui::basic::BasePanel<BattleModule> {
 public:
  // Makes the view of the panel. The screens fill it in; left empty (tests of the rules), the panel
  // keeps its contract without a view.
  static std::function<BattlePanelScreen*(BattlePanel&)>& viewMaker();

  void Init() override;
  // Closing the fight's screen also takes away the battlefield a lost fight leaves behind.
  void Hide() override;

 private:
  engine::Ref<BattlePanelScreen> view_;

  void onBattleFinish(kestrel::basic::EventData& e);
  void onExitBattle(kestrel::basic::EventData& e);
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
