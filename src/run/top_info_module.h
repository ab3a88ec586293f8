#pragma once
// The run state: what the hero carries through one run (HP, money, deck, magic weapons, the three
// personality axes, the role), changed only through the service and kept under "TopInfo" so that a
// run survives a restart.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

struct CardBaseVo;

namespace modules::topinfo {

class TopInfoModule;
// The module's screen root, the top bar of a run; its views come with the screen.
class TopInfoPanel : public kestrel::ui::basic::BasePanel<TopInfoModule> {
 public:
  // Makes the bar's views. The screens fill it in; left empty (tests of the rules), the panel is
  // a bare screen.
  static std::function<void(TopInfoPanel&)>& viewMaker();

  void Init() override;
};

class TopInfoModel {
 public:
  // Money and each personality axis stay within plus and minus these; arithmetic on them
  // saturates there, and a stored run beyond them is damaged.
  static constexpr std::int32_t kMoneyLimit = 999'999'999;
  static constexpr std::int32_t kPersonalityLimit = 99'999;

  std::string name;  // never set by the game
  std::int32_t hp = 0;
  std::int32_t hpMax = 0;
  std::int32_t money = 0;
  std::vector<std::int32_t> myCards;       // the deck, card IDs in the order obtained
  std::vector<std::int32_t> magicWeapons;  // card IDs of the magic weapons held
  std::array<std::int32_t, 3> personality{};
  std::int32_t roleJobID = -1;                           // -1 while no run exists
  std::map<std::int32_t, std::int32_t> cardGetCountDic;  // card ID -> times obtained in this run

  // The six names of the language key "txt_tips_20": the three axes' positive names, then their
  // zero-or-negative names. None when the key has no text.
  static std::vector<std::string> personalityNames();
  // The name axis 0, 1 or 2 shows for its current value; the empty text when the key holds no
  // such name (logged with the key).
  std::string personalityName(int axis) const;
  // The records of the magic weapons held, in order; an ID missing from the card table is skipped
  // with an error naming it.
  std::vector<const CardBaseVo*> getMagicWeaponVos() const;
};

struct TopInfoEvent {
  static constexpr const char* UpdateName = "UpdateName";
  static constexpr const char* UpdateHP = "UpdateHP";
  static constexpr const char* UpdateMoney = "UpdateMoney";
  static constexpr const char* CardDelete = "CardDelete";                // int: the card ID
  static constexpr const char* UpdatePerspnality = "UpdatePerspnality";  // values (the three-value array)
};

// The battle sits above the run state; it installs these when its module is initialised, so that a
// loss of HP while a turn is fought counts as a hurt of the hero there. Unset members do nothing.
struct HeroHurtHooks {
  std::function<bool()> inBattleTurn;  // the player's or the enemies' turn is on
  std::function<void()> onHeroHurt;    // counts the hurt and fires the hero's hurt buffs
};

class TopInfoLogic : public kestrel::ui::basic::BaseService {
 public:
  static HeroHurtHooks& heroHurtHooks();

  void updateName(const std::string& name);
  // Both clamped to 0 or more, then hp to at most hpMax.
  void updateHP(std::int32_t hp, std::int32_t hpMax);
  // A loss during a fought turn is first a hurt of the hero (heroHurtHooks).
  void addHP(std::int32_t n);
  // A gain also heals by as much; a loss lowers only the maximum (clamping hp).
  void addHPMax(std::int32_t n);
  bool haveHP(std::int32_t n) const;
  bool haveHPMax(std::int32_t n) const;

  // Money, and each personality axis below, saturate at their limits.
  void updateMoney(std::int32_t money);
  void addMoney(std::int32_t n);
  // Takes what there is: money never goes below 0.
  void lostMoney(std::int32_t n);
  // Pays n when there is enough; otherwise changes nothing and returns false.
  bool costMoney(std::int32_t n);
  bool haveMoney(std::int32_t n) const;

  // Appends to the deck, records the card as ever obtained (the passport's gotCards) and counts it.
  void addCard(std::int32_t cardID);
  // Removes the first copy of the card from the deck, if any; dispatches "CardDelete" when asked.
  void removeCard(std::int32_t cardID, bool dispachRemoveEvent);
  void addCardGetCount(std::int32_t cardID);
  std::int32_t getCardGetCount(std::int32_t cardID) const;

  // Both dispatch "UpdatePerspnality" carrying the passed values (for addPersonality the change,
  // not the totals).
  void updatePersonality(const std::array<std::int32_t, 3>& values);
  void addPersonality(const std::array<std::int32_t, 3>& values);

 private:
  void dispatch(const char* eventType);
};

class TopInfoModule : public kestrel::ui::basic::ModelServiceModule<TopInfoModel, TopInfoLogic> {
 public:
  static constexpr const char* kStoreKey = "TopInfo";

  ~TopInfoModule() override;
  void init() override;
  // The whole model as one JSON object; empty lists and an empty name are null.
  void saveModel() override;
  // The run as stored: the stored members over a reset model (none stored: the reset model). A
  // damaged text fails with the key and the member named, and is kept aside in the store.
  static TopInfoModel storedRun();
  // Resets the model, then takes every stored member of storedRun() but the name. A damaged text
  // fails as there and leaves the reset model.
  void loadModel() override;
  // Removes the stored run; the model in memory stays.
  void clearModel() override;

 private:
  void reset();
};

}  // namespace modules::topinfo
