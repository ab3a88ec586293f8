/*
 * Runs a pick in two steps: a list of card faces, then a confirm view. Awake wires the buttons,
 * Esc and Enter; each time the dialog is enabled, fill closes the confirm view, collects the
 * offered records and binds them to the grid. A click goes through onItemClick to pick, which sets
 * currentCardVo and nextCardVo, and confirm passes that pair to onSelConfirm without hiding
 * anything. The titles, the offered list and the exit settings are read in fill, so an owner sets
 * them before show().
 */
#include "screens/cards/my_card_sel_component.h"

#include <any>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/input/action_scope.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/ui_state.h"
#include "run/top_info_module.h"
#include "screens/battle/dialog_dismiss.h"
#include "screens/battle/view_from_template.h"
#include "screens/cards/card_face_grid.h"
#include "screens/cards/card_ui.h"
#include "uikit/comm_button_ui.h"
#include "uikit/data_group.h"
#include "uikit/scroll_view_content_drag.h"

namespace modules::battle {

namespace {

// Uses the DialogDismiss already on the part, if there is one, and replaces its callback, so a
// part has one closing action.
void dismissWith(engine::GameObject& part, std::function<void()> close) {
  auto* dismiss = part.GetComponent<DialogDismiss>();
  if (!dismiss) dismiss = part.AddComponent<DialogDismiss>();
  dismiss->onDismiss = std::move(close);
}

CommButtonUI& buttonsOf(engine::GameObject& part) {
  auto* buttons = part.GetComponent<CommButtonUI>();
  return buttons ? *buttons : *part.AddComponent<CommButtonUI>();
}

}  // namespace

engine::GameObject& MyCardSelComponent::child(Child path) const { return requiredChild(gameObject(), path); }

void MyCardSelComponent::Awake() {
  // The callbacks below are stored in other components, so they capture this Ref and test it
  // instead of relying on `this`.
  const engine::Ref<MyCardSelComponent> self(this);
  // Esc or the backdrop closes the part on top: the confirm view first, then the dialog.
  dismissWith(gameObject(), [self] {
    if (self && self->canClose) self->hide();
  });
  buttonsOf(child("cardGroupView")).regButtons(&gameObject());
  engine::GameObject& confirmView = child("confirmView");
  // Its scope is made first, so that the backdrop's closing finds the one that confirms too.
  auto* scope = confirmView.GetComponent<engine::ActionScope>();
  if (!scope) scope = confirmView.AddComponent<engine::ActionScope>();
  dismissWith(confirmView, [self] {
    if (self && self->canReturn) self->closeConfirmView();
  });
  buttonsOf(confirmView).regButtons(&confirmView, [self] {
    if (self) self->confirm();
  });
  // Enter with nothing focused in the confirm view confirms, as its default button.
  scope->on(engine::InputAction::Confirm, *this, [self, scope = engine::Ref<engine::ActionScope>(scope)] {
    // While something in the scope has the focus, Enter is reported as not handled and does not
    // confirm from here.
    if (!self || !scope || scope->focused()) return false;
    self->confirm();
    return true;
  });
  for (Child path : {Child("confirmView/card_cur"), Child("confirmView/card_next")}) {
    engine::GameObject& face = child(path);
    // pick uses the CardUI of both preview faces without a null check, so both must have one from
    // here on.
    if (!face.GetComponent<CardUI>()) face.AddComponent<CardUI>();
    // The preview shows what a card does, also for a form the player has not obtained yet.
    if (engine::GameObject* veil = CardUI::Child("imgUnknow").findIn(face)) {
      // Taken off the face at once, the veil can no longer be found by CardUI::showObtained, which
      // then leaves cost, text and pictures in their full look.
      veil->SetParent(nullptr);
      engine::Destroy(veil);
    }
  }
}

void MyCardSelComponent::OnEnable() { fill(); }

void MyCardSelComponent::OnDisable() {
  if (OnDisableAction) OnDisableAction();
}

// Activating the object runs OnEnable, which fills the list. An object that is active already gets
// no OnEnable, so fill is called directly.
void MyCardSelComponent::show() {
  if (gameObject().activeSelf())
    fill();
  else
    gameObject().SetActive(true);
}

MyCardSelComponent::CardRecords MyCardSelComponent::offered() const {
  // The owner's list is taken as it is: hideWithoutNextID does not apply to it, and an empty list
  // offers nothing instead of falling back to the deck.
  if (customDataList) return *customDataList;
  CardRecords deck;
  if (!ModulesManager::topInfo) return deck;
  // A card ID that is in the deck twice gives two entries, and so two faces. IDs that the card
  // table lacks are skipped.
  for (const std::int32_t id : ModulesManager::topInfo->model->myCards) {
    const auto found = BaseData::CardBaseMap.find(id);
    if (found == BaseData::CardBaseMap.end()) continue;
    if (hideWithoutNextID && found->second.levelCard <= 0) continue;
    deck.push_back(&found->second);
  }
  return deck;
}

void MyCardSelComponent::fill() {
  // The dialog may have been hidden with its confirm view open; each filling starts from the list
  // again.
  closeConfirmView();
  listed_ = offered();
  // Any state other than kPlainPick gets the upgrade texts. A key set by the owner goes before
  // either default.
  const bool upgrade = state != kPlainPick;
  const std::string title = !titleKey.empty() ? titleKey : upgrade ? "ui_myCardSel_title_upgrade" : "ui_myCardSel_title";
  const std::string info = !infoKey.empty() ? infoKey : upgrade ? "ui_myCardSel_info_upgrade" : "ui_myCardSel_info";
  for (const auto& [path, key] : {std::pair{Child("cardGroupView/frame/title"), title},
                                  std::pair{Child("cardGroupView/frame/txtInfo"), info}})
    if (auto* text = child(path).GetComponent<engine::Text>()) MultiLanguageExtensions::setFontAndContent(*text, key, 0);
  child("cardGroupView/btn_exit").SetActive(canClose);
  child("confirmView/btn_exit").SetActive(canReturn);
  engine::GameObject& faces = child("cardGroupView/frame/scroll/grid");
  growCardFaces(faces, listed_.size(), kFaceScale);
  // Puts the list back to its start, wherever an earlier showing was scrolled to.
  faces.rectTransform()->anchoredPosition = {0, 0};
  // The records are boxed as const CardBaseVo*, the exact type that onItemClick and ShownCard::of
  // cast to. With another element type a click would pick nothing.
  cardGrid(faces).init(
      kestrel::basic::Args(std::vector<std::any>(listed_.begin(), listed_.end())), "CardUI", {},
      [self = engine::Ref<MyCardSelComponent>(this)](BaseItemRender& item, const std::any&) {
        if (self) self->onItemClick(item);
      },
      {}, ClickModeEnum::CLICK);
}

void MyCardSelComponent::onItemClick(BaseItemRender& item) {
  // A click that ends a drag of the list picks nothing.
  if (const auto* drag = item.GetComponent<ScrollViewContentDrag>(); drag && drag->isDraging) return;
  if (const auto* card = std::any_cast<const CardBaseVo*>(&item.data); card && *card) pick(**card);
}

void MyCardSelComponent::pick(const CardBaseVo& card) {
  currentCardVo = &card;
  const auto upgraded = BaseData::CardBaseMap.find(card.levelCard);
  // A card whose levelCard is not in the table becomes its own next card, so nextCardVo is not
  // null after a pick. A null from getNextCardAction keeps this result.
  nextCardVo = upgraded != BaseData::CardBaseMap.end() ? &upgraded->second : &card;
  if (getNextCardAction)
    if (const CardBaseVo* next = getNextCardAction(card)) nextCardVo = next;
  engine::GameObject& confirmView = child("confirmView");
  confirmView.SetActive(true);
  child("confirmView/card_cur").GetComponent<CardUI>()->updateData(currentCardVo);
  child("confirmView/card_next").GetComponent<CardUI>()->updateData(nextCardVo);
  // Both faces are filled for either kind of pick; the state set here then chooses the layout.
  if (auto* states = confirmView.GetComponent<engine::UIState>())
    states->ChangeToState(state == kPlainPick ? kNormalState : kLevelUpState);
}

void MyCardSelComponent::confirm() {
  // Closing the confirm view leaves the two card pointers set, so they do not show that a pick is
  // pending. The confirming() test is what stops a confirm after the player has gone back to the
  // list.
  if (!onSelConfirm || !currentCardVo || !nextCardVo || !confirming()) return;
  // A copy: the answer may set the next owner's callback on this dialog.
  const auto answer = onSelConfirm;
  answer(*currentCardVo, *nextCardVo);
}

// Looks at the whole hierarchy, so a confirm view left switched on inside a hidden dialog does not
// count.
bool MyCardSelComponent::confirming() const { return child("confirmView").activeInHierarchy(); }

void MyCardSelComponent::closeConfirmView() { child("confirmView").SetActive(false); }

}  // namespace modules::battle
