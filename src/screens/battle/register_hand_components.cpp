/*
 * Registers the hand's card view and the targeting arrow by name, each with a reader that copies
 * template fields straight into the new component. The quoted names are the keys looked up in the
 * template data, so they must stay as they are there even if a member is renamed.
 */
#include "screens/battle/register_hand_components.h"

#include "platform/scene/component_registry.h"
#include "screens/battle/battle_card_view.h"
#include "screens/battle/card_target_arrow.h"

namespace modules::battle {

void registerHandComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<BattleCardView>("BattleCardView", [](BattleCardView& view, engine::FieldReader& r) {
    r.read("cardMoveSpeed", view.cardMoveSpeed);
    r.read("mainFrameCardSize", view.mainFrameCardSize);
    r.read("targetFrameCardSize", view.targetFrameCardSize);
    r.read("selectedCardSize", view.selectedCardSize);
  });
  registry.add<CardTargetArrow>("CardTargetArrow", [](CardTargetArrow& arrow, engine::FieldReader& r) {
    r.read("pointCount", arrow.pointCount);
    r.read("yPathScale", arrow.yPathScale);
  });
}

}  // namespace modules::battle
