#pragma once
// Magic weapons: permanent items of a run that play themselves like a card at the start of every
// fight or of every player turn, as their trigger says. The run state holds the list of them.
#include <cstdint>
#include <functional>

#include "frame/base_service.h"
#include "frame/event_data.h"
#include "frame/feature_module.h"
#include "platform/scene/game_object.h"

struct CardBaseVo;

namespace modules::magicweapon {

class MagicWeaponModel {
 public:
  // The magic weapon whose battle-start play runs at this moment, or none: the buffs it creates
  // remember it.
  const CardBaseVo* current_CreatingBuff = nullptr;
};

struct MagicWeaponEvent {
  static constexpr const char* MagicDataAdd = "MagicDataAdd";        // int: the weapon's ID
  static constexpr const char* MagicDataRemove = "MagicDataRemove";  // none
  // values (the weapon's const CardBaseVo*): a weapon fired, or a buff it created did
  static constexpr const char* MagicWeaponApply = "MagicWeaponApply";
};

class MagicWeaponLogic : public kestrel::ui::basic::BaseService {
 public:
  // A weapon whose skill is this stops the firing of itself and of every later weapon.
  static constexpr std::int32_t kStopSkill = 11010;
  // Battle-start weapons fire this long after the battle starts, when the fight is set up.
  static constexpr float kBattleStartDelay = 0.5f;

  // The slot of the newest weapon on the screen, where the notice of a gained weapon flies; set by
  // the top bar while it shows the weapons, empty otherwise.
  std::function<engine::Ref<engine::GameObject>()> getNextItem;

  ~MagicWeaponLogic() override;
  // Listens for "BattleStart" and "MyTurnStart".
  void init() override;

  // A weapon not held yet joins the run's list, is recorded as ever obtained and counted once more;
  // "MagicDataAdd" with its ID. A weapon held already changes nothing.
  void addMagicWeapon(std::int32_t itemID);
  // Removes the first copy, if any, and dispatches "MagicDataRemove".
  void removeMagicWeapon(std::int32_t itemID);
  bool hasMagicWeapon(std::int32_t itemID) const;
  // Plays every held weapon of that trigger, in the order obtained, until one of skill kStopSkill.
  // Battle-start weapons play kBattleStartDelay later, marking the buffs they create; the others
  // play at once.
  void tryCreateBuff(std::int32_t tgType);

 private:
  void onBattleStart(kestrel::basic::EventData&);
  void onMyTurnStart(kestrel::basic::EventData&);
  static void fire(const CardBaseVo* weapon, bool marksBuffs);
};

class MagicWeaponModule : public kestrel::ui::basic::ModelServiceModule<MagicWeaponModel, MagicWeaponLogic> {
 public:
  // Takes back the battle's ways to its weapons.
  ~MagicWeaponModule() override;
  // Also lets the battle's loot add weapons and its buffs see the weapon being played.
  void init() override;
};

}  // namespace modules::magicweapon
