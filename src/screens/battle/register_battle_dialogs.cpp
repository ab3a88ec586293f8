/*
 * Adds the fight's dialog, banner, run-end and role-effect components to the engine's registry,
 * each under its class name, so that templates can name them. The field readers are all empty:
 * nothing is copied from a template's data into these components, and their content has to be
 * supplied at run time.
 */
#include "screens/battle/register_battle_dialogs.h"

#include "platform/scene/component_registry.h"
#include "screens/battle/battle_failed_view.h"
#include "screens/battle/card_draw_view.h"
#include "screens/battle/dialog_dismiss.h"
#include "screens/battle/display_state_effect.h"
#include "screens/battle/standard_card_sel_component.h"
#include "screens/battle/text_effect.h"
#include "screens/battle/turn_tip_ui.h"

namespace modules::battle {

void registerBattleDialogComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // Their texts, lists and callbacks come with each showing.
  registry.add<CardDrawView>("CardDrawView", [](CardDrawView&, engine::FieldReader&) {});
  registry.add<StandardCardSelComponent>("StandardCardSelComponent",
                                         [](StandardCardSelComponent&, engine::FieldReader&) {});
  registry.add<DialogDismiss>("DialogDismiss", [](DialogDismiss&, engine::FieldReader&) {});
  registry.add<TurnTipUI>("TurnTipUI", [](TurnTipUI&, engine::FieldReader&) {});
  registry.add<BattleFailedView>("BattleFailedView", [](BattleFailedView&, engine::FieldReader&) {});
  // Their role comes from the status view that carries them.
  registry.add<TextEffect>("TextEffect", [](TextEffect&, engine::FieldReader&) {});
  // MonsterUI adds this and TextEffect from code and calls initData on them itself, with its
  // monster's state.
  registry.add<DisplayStateEffect>("DisplayStateEffect", [](DisplayStateEffect&, engine::FieldReader&) {});
}

}  // namespace modules::battle
