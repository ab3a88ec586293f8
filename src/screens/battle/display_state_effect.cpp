/*
 * Works out the wanted look afresh from all the role's buffs at each change, whichever buff the
 * event named, so removing one falls back to another that still asks for a look.
 */
#include "screens/battle/display_state_effect.h"

#include "battle_view/monster.h"

namespace modules::battle {

void DisplayStateEffect::onBuffChanged(const BuffVo&, bool) {
  const std::shared_ptr<BaseRoleLogic> role = roleLogic.lock();
  if (!role) return;
  std::string wanted;
  for (const auto& held : role->buffs)
    if (held && held->baseVo && !held->baseVo->replaceResource.empty()) wanted = held->baseVo->replaceResource;
  if (wanted == currentRes) return;
  currentRes = wanted;
  if (engine::GameObject* body = role->roleObject.get())
    if (auto* monster = body->GetComponent<Monster>()) monster->loadView(currentRes);
}

}  // namespace modules::battle
