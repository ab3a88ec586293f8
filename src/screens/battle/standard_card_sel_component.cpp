/*
 * Lets the player pick cards from a list. Show stores the list and the limit, binds a face to
 * every card, and a click then passes through toggle, which changes selectedCards and redraws. The
 * binding callback works out a face's glow and number from selectedCards alone, so the picks are
 * kept in one place. The counter, the confirm button and confirm itself rest on the same two
 * fields, selectedCards and selCountMax. Callbacks given to other components hold an engine::Ref
 * and test it before use, so they do nothing once the dialog is gone.
 */
#include "screens/battle/standard_card_sel_component.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>

#include "data/multi_language_extensions.h"
#include "battle/battle_module.h"
#include "frame/modules_manager.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "screens/battle/dialog_dismiss.h"
#include "screens/battle/view_from_template.h"
#include "screens/cards/card_face_grid.h"
#include "screens/cards/card_ui.h"
#include "uikit/comm_button_ui.h"
#include "uikit/data_group.h"
#include "uikit/scroll_view_content_drag.h"

namespace modules::battle {

engine::GameObject& StandardCardSelComponent::child(Child path) const { return requiredChild(gameObject(), path); }

DataGroup& StandardCardSelComponent::grid() const { return cardGrid(child("cardGroupView/frame/scroll/grid")); }

// Reuses a DialogDismiss or CommButtonUI that the object already carries and adds one only when it
// is missing, so there are not two handlers for one click.
void StandardCardSelComponent::Awake() {
  auto* dismiss = GetComponent<DialogDismiss>();
  if (!dismiss) dismiss = gameObject().AddComponent<DialogDismiss>();
  dismiss->onDismiss = [self = engine::Ref<StandardCardSelComponent>(this)] {
    if (self) self->hide();
  };
  engine::GameObject& group = child("cardGroupView");
  auto* buttons = group.GetComponent<CommButtonUI>();
  if (!buttons) buttons = group.AddComponent<CommButtonUI>();
  buttons->regButtons(&gameObject(), [self = engine::Ref<StandardCardSelComponent>(this)] {
    if (self) self->confirm();
  });
}

// Confirming hides the dialog too, so this callback alone does not mean that the player declined.
void StandardCardSelComponent::OnDisable() {
  if (OnDisableAction) OnDisableAction();
}

void StandardCardSelComponent::Show(const CardList& cards, int count) {
  listed_ = cards;
  selectedCards.clear();
  selCountMax = count;
  // A missing child throws in child(), while a child without a Text is skipped.
  for (const auto& [path, key] : {std::pair{Child("cardGroupView/frame/title"), kTitleKey},
                                  std::pair{Child("cardGroupView/frame/txtInfo"), kInfoKey}})
    if (auto* text = child(path).GetComponent<engine::Text>()) MultiLanguageExtensions::setFontAndContent(*text, key, 0);
  gameObject().SetActive(true);
  // One face per card, made before the list binds them; faces beyond the list hide themselves.
  engine::GameObject& faces = child("cardGroupView/frame/scroll/grid");
  // The mark becomes a child of the face, which is where the binding callback below looks for it.
  growCardFaces(faces, cards.size(), kFaceScale, [](engine::GameObject& face) {
    engine::PackResolver resolver = ModulesManager::uiResolver();
    engine::instantiateTemplate(kPickMarkTemplate, resolver, &face);
  });
  // Back to the origin, so that a scroll offset from an earlier showing does not carry over.
  faces.rectTransform()->anchoredPosition = {0, 0};
  // The entries are stored as shared_ptr<CardInstVo>, and the casts below and in onItemClick must
  // name exactly that type; otherwise they yield null and nothing is picked or marked.
  grid().init(
      kestrel::basic::Args(std::vector<std::any>(cards.begin(), cards.end())), "CardUI", {},
      [self = engine::Ref<StandardCardSelComponent>(this)](BaseItemRender& item, const std::any&) {
        if (self) self->onItemClick(item);
      },
      [self = engine::Ref<StandardCardSelComponent>(this)](BaseItemRender& item, const std::any& entry) {
        const auto* card = std::any_cast<std::shared_ptr<CardInstVo>>(&entry);
        // Without a component or a card, `at` is a default iterator that must not be compared with
        // end(), so the next line tests both first. For the third pick the offset from begin() is
        // 2 and the badge shows 3.
        const auto at = self && card ? std::ranges::find(self->selectedCards, *card) : CardList::const_iterator{};
        const bool picked = self && card && at != self->selectedCards.end();
        if (engine::GameObject* glow = item.gameObject().Find("eff_ui_select")) glow->SetActive(picked);
        // The glow alone would tell a pick by its colour; the badge also says which pick it is.
        if (engine::GameObject* mark = item.gameObject().Find(kPickMarkName)) {
          mark->SetActive(picked);
          if (auto* number = picked ? mark->Find("txt")->GetComponent<engine::Text>() : nullptr)
            number->text = std::to_string(at - self->selectedCards.begin() + 1);
        }
      },
      ClickModeEnum::CLICK);
  redraw();
}

// A dialog that is inactive, or sits under an inactive parent, counts as closed.
StandardCardSelComponent* StandardCardSelComponent::openInFight() {
  auto* panel = ModulesManager::battle ? ModulesManager::battle->getPanel() : nullptr;
  engine::GameObject* dialog = panel ? panel->gameObject().Find(kTemplate) : nullptr;
  return dialog && dialog->activeInHierarchy() ? dialog->GetComponent<StandardCardSelComponent>() : nullptr;
}

void StandardCardSelComponent::onItemClick(BaseItemRender& item) {
  // A click that ends a drag of the list picks nothing.
  if (const auto* drag = item.GetComponent<ScrollViewContentDrag>(); drag && drag->isDraging) return;
  if (const auto* card = std::any_cast<std::shared_ptr<CardInstVo>>(&item.data)) toggle(*card);
}

// Cards are compared by pointer, so two equal copies in the list are separate picks, and a card
// that is not listed is ignored. Removing a pick moves the later ones up: after A, B, C, a click
// on A leaves B as 1 and C as 2.
void StandardCardSelComponent::toggle(const std::shared_ptr<CardInstVo>& card) {
  if (std::ranges::find(listed_, card) == listed_.end()) return;
  if (const auto at = std::ranges::find(selectedCards, card); at != selectedCards.end())
    selectedCards.erase(at);
  else if (selCountMax == 1)
    selectedCards = {card};
  else if (static_cast<int>(selectedCards.size()) < selCountMax)
    selectedCards.push_back(card);
  redraw();
}

// With 3 to pick from 5 cards, 2 picks are not enough; with only 2 cards listed, both are. An
// empty list can be confirmed with no picks, but without onSelConfirm nothing can.
bool StandardCardSelComponent::canConfirm() const {
  const auto chosen = selectedCards.size();
  return onSelConfirm && (static_cast<int>(chosen) == selCountMax || chosen == listed_.size());
}

void StandardCardSelComponent::confirm() {
  if (!canConfirm()) return;
  // Hidden first: the answer may open the next choice in this dialog.
  const Confirm answer = onSelConfirm;
  // Copied, since a Show called by the answer clears selectedCards while the answer may still be
  // reading its picks.
  const CardList picked = selectedCards;
  hide();
  answer(picked);
}

void StandardCardSelComponent::redraw() {
  grid().flushData();
  // The counter's limit is what can really be picked: 3 to pick from 2 cards starts at "0/2". A
  // negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
  // number.
  const auto most = std::min(listed_.size(), static_cast<std::size_t>(std::max(selCountMax, 0)));
  if (auto* counter = child("cardGroupView/txtCount").GetComponent<engine::Text>())
    counter->text = std::to_string(selectedCards.size()) + "/" + std::to_string(most);
  if (auto* button = child("cardGroupView/btn_confirm").GetComponent<engine::Button>())
    button->interactable = canConfirm();
}

}  // namespace modules::battle
