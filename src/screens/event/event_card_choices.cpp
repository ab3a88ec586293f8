/*
 * Lets the event service ask the player for a card through one shared picker. Installing puts
 * three callbacks into the logic, for removing, changing and getting a card; each one configures
 * the picker through open(), which holds the event and shows the dialog. Confirming applies the
 * choice and hides the picker, and the picker's disable action then tells the logic that the
 * choice was answered.
 */
#include "screens/event/event_card_choices.h"

#include "data/base_data.h"
#include "frame/modules_manager.h"
#include "rewards/adventure_module.h"
#include "screens/cards/my_card_sel_component.h"
#include "uikit/effect_sound.h"

namespace modules::adventure {

namespace {

using battle::MyCardSelComponent;

constexpr const char* kTakenSound = "sfx_reward";

AdventureLogic& logic() { return *ModulesManager::adventure->logic; }

// Null when the card table has no such ID; callers check for it.
const CardBaseVo* record(std::int32_t id) {
  const auto found = BaseData::CardBaseMap.find(id);
  return found == BaseData::CardBaseMap.end() ? nullptr : &found->second;
}

// Everything a choice sets, so that no setting of the one before stays.
struct Choice {
  int state = MyCardSelComponent::kPlainPick;
  bool canClose = false;
  bool canReturn = true;
  const char* titleKey = "";
  const char* infoKey = "";
};

void open(MyCardSelComponent& picker, const Choice& choice, std::optional<MyCardSelComponent::CardRecords> offered,
          std::function<const CardBaseVo*(const CardBaseVo&)> next,
          std::function<void(const CardBaseVo&, const CardBaseVo&)> confirm) {
  picker.state = choice.state;
  picker.canClose = choice.canClose;
  picker.canReturn = choice.canReturn;
  picker.titleKey = choice.titleKey;
  picker.infoKey = choice.infoKey;
  picker.hideWithoutNextID = false;
  picker.customDataList = std::move(offered);
  picker.getNextCardAction = std::move(next);
  const engine::Ref<MyCardSelComponent> self(&picker);
  // The choice is applied before hiding, since hiding is what lets the event go on.
  picker.onSelConfirm = [self, confirm = std::move(confirm)](const CardBaseVo& current, const CardBaseVo& next) {
    confirm(current, next);
    if (self) self->hide();
  };
  // Hidden while the screen stays up (picked or cancelled): the event goes on.
  picker.OnDisableAction = [self] {
    // The parent's state tells a closed dialog from a closing screen: if the parent is inactive
    // too, no answer is reported.
    const engine::GameObject* screen = self ? self->gameObject().parent() : nullptr;
    if (ModulesManager::adventure && screen && screen->activeInHierarchy()) logic().cardChoiceAnswered();
  };
  // The event is held before the picker appears, so the hold is in place before any answer can
  // come.
  logic().holdForCardChoice();
  picker.show();
}

}  // namespace

void EventCardChoices::install(MyCardSelComponent& picker) {
  if (!ModulesManager::adventure || !ModulesManager::adventure->logic) return;  // built without a running game
  // The callbacks live in the logic and may outlast the picker, so each checks this Ref before
  // opening.
  const engine::Ref<MyCardSelComponent> self(&picker);
  logic().selCardToRemove = [self] {
    if (!self) return;
    open(*self, {.canClose = true, .titleKey = "ui_event_remove_title", .infoKey = "ui_event_remove_info"},
         std::nullopt, {}, [](const CardBaseVo& card, const CardBaseVo&) { logic().removePickedCard(card.ID); });
  };
  logic().selCardToChange = [self] {
    if (!self) return;
    open(*self,
         {.state = MyCardSelComponent::kUpgradePick,
          .canReturn = false,
          .titleKey = "ui_event_change_title",
          .infoKey = "ui_event_change_info"},
         std::nullopt,
         [](const CardBaseVo& card) -> const CardBaseVo* {
           // The card is transformed here, when the picker asks for its next card; the confirm
           // step below only plays the sound. Null is returned if no change was made or the new ID
           // has no record.
           const std::optional<std::int32_t> changed = logic().transformCard(card.ID);
           return changed ? record(*changed) : nullptr;
         },
         [](const CardBaseVo&, const CardBaseVo&) { EffectSound::playSound(kTakenSound); });
  };
  logic().selCardToGet = [self](const std::vector<std::int32_t>& ids) {
    MyCardSelComponent::CardRecords offered;
    // IDs without a record are dropped, so three IDs with one unknown offer two cards. If none
    // remain, the return below comes before open(), and the event is not held.
    for (const std::int32_t id : ids)
      if (const CardBaseVo* card = record(id)) offered.push_back(card);
    // Nothing to pick: no dialog that could not be closed.
    if (!self || offered.empty()) return;
    open(*self, {.titleKey = "ui_event_get_title", .infoKey = "ui_event_get_info"}, std::move(offered), {},
         [](const CardBaseVo& card, const CardBaseVo&) {
           logic().takePickedCard(card.ID);
           EffectSound::playSound(kTakenSound);
         });
  };
}

// Does nothing if the service is already gone, as its callbacks went with it.
void EventCardChoices::uninstall() {
  if (!ModulesManager::adventure || !ModulesManager::adventure->logic) return;
  logic().selCardToRemove = nullptr;
  logic().selCardToChange = nullptr;
  logic().selCardToGet = nullptr;
}

}  // namespace modules::adventure
