#pragma once
// A monster's status view, made from the template "MonsterHPView" for each monster that comes on:
// its name, HP ("???/???" for a monster whose HP is hidden), defence, buffs, damage numbers, target
// marker, speech bubbles and its intent: the mark of its next action over its head with the action's
// number. The view stands under the monster's feet and follows its body; it goes when the monster dies.
#include <memory>

#include "battle/roles/monster_logic.h"
#include "screens/battle/role_status_view.h"

namespace modules::battle {

class MonsterUI : public RoleStatusView {
 public:
  using Child = kestrel::ui::ViewChild<kMonsterUIChildren>;
  static constexpr int kHiddenHpType = 99;
  static constexpr const char* kHiddenHp = "??" "?/??" "?";  // "???/???", split so that no trigraph is read
  static constexpr float kIntentScale = 0.5f;
  static constexpr double kAttackLookSeconds = 2;
  static constexpr const char* kAttackLook = "atk";

  engine::Ref<engine::GameObject> npc;     // the monster's body in the battle scene
  engine::Ref<engine::GameObject> actTip;  // the intent mark, or none
  std::shared_ptr<MonsterLogic> enemyStateVo;

  // A view from "MonsterHPView" under `parent` at that sibling index (under the panel's top layer).
  static MonsterUI* create(engine::GameObject& parent, int siblingIndex);
  // Binds the view to the monster and its body, shows it and stands it under the body's feet. The
  // view is named "MonsterHPView_<monster ID>".
  void init(engine::GameObject& body, std::shared_ptr<MonsterLogic> monster);
  void updateHP();
  // The intent's number: the action's value, and "x" and the hits when it strikes more than once;
  // nothing for an action without a value.
  static std::string intentNumber(const MonsterLogic& monster);

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void onMpHpUpdate(kestrel::basic::EventData& e);
  void onRoleHurt(kestrel::basic::EventData& e);
  void onUpdateNextSkill(kestrel::basic::EventData& e);
  void onRoleActStart(kestrel::basic::EventData& e);
  void onShowMonsterTalkTip(kestrel::basic::EventData& e);
  void showIntent();
  void removeIntent();
  void standUnderBody();
  bool isMine(const kestrel::basic::EventData& e) const { return enemyStateVo && roleIn(e) == enemyStateVo.get(); }
};

}  // namespace modules::battle
