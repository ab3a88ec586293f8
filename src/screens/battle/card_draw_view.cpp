/*
 * Builds the pile viewer from its template and refills its grid each time a pile is shown. Both
 * `ShowWithData` overloads wrap their cards in `std::any` and meet in `showEntries`, which sets
 * the texts, activates the view, replaces the old faces and returns the scroll to its start.
 * Closing only deactivates the view, so the same one serves the next pile.
 */
#include "screens/battle/card_draw_view.h"

#include <stdexcept>
#include <string>

#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/scene/template.h"
#include "platform/ui/widgets/scaled_button.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "screens/battle/dialog_dismiss.h"
#include "screens/battle/view_from_template.h"
#include "screens/card_skill_tip_item.h"
#include "screens/cards/card_ui.h"
#include "uikit/scroll_view_content_drag.h"

namespace modules::battle {

CardDrawView& CardDrawView::create(engine::GameObject& parent) {
  CardDrawView& view = viewFromTemplate<CardDrawView>(kTemplate, "CardDrawView", parent);
  view.hide();
  return view;
}

engine::GameObject& CardDrawView::child(Child path) const { return requiredChild(gameObject(), path); }

void CardDrawView::Awake() {
  auto* dismiss = GetComponent<DialogDismiss>();
  // An existing component is reused, so the dialog does not get two.
  if (!dismiss) dismiss = gameObject().AddComponent<DialogDismiss>();
  // The callback holds a `Ref` and tests it, so a call after the view is destroyed does nothing.
  dismiss->onDismiss = [self = engine::Ref<CardDrawView>(this)] {
    if (self) self->hide();
  };
  if (auto* back = child("btn_back").GetComponent<engine::Button>())
    back->onClick.AddListener([self = engine::Ref<CardDrawView>(this)] {
      if (self) self->hide();
    });
}

void CardDrawView::ShowWithData(const CardList& cards, std::string_view tag) {
  // Entries stay type-erased on their way to `CardUI::updateData`, which receives either a card of
  // the list or a bare card ID.
  showEntries(std::vector<std::any>(cards.begin(), cards.end()), tag);
}

void CardDrawView::ShowWithData(const std::vector<std::int32_t>& cardIDs, std::string_view tag) {
  showEntries(std::vector<std::any>(cardIDs.begin(), cardIDs.end()), tag);
}

void CardDrawView::showEntries(const std::vector<std::any>& entries, std::string_view tag) {
  // The tag "cp" gives the text keys "ui_CardDrawView_cp" for the title and
  // "ui_CardDrawView_cp_info" for the line below it.
  const std::string key = "ui_CardDrawView_" + std::string(tag);
  for (const auto& [path, id] : {std::pair{Child("frame/title"), key}, std::pair{Child("frame/txtInfo"), key + "_info"}})
    if (auto* text = child(path).GetComponent<engine::Text>()) MultiLanguageExtensions::setFontAndContent(*text, id, 0);
  gameObject().SetActive(true);
  engine::GameObject& grid = child("frame/scroll/grid");
  const auto& faces = grid.children();
  for (auto it = faces.rbegin(); it != faces.rend(); ++it) {
    (*it)->SetActive(false);
    // The old face was deactivated first, so it is out of sight even if its destruction completes
    // later.
    engine::Destroy(it->get());
  }
  for (std::size_t i = 0; i < entries.size(); ++i) addFace(grid, entries[i], i);
  // The grid keeps its offset from the last pile, so it is put back to the start; stopping the
  // scroll keeps leftover momentum from carrying the new cards away.
  grid.rectTransform()->anchoredPosition = {0, 0};
  if (auto* scroll = child("frame/scroll").GetComponent<engine::ScrollRect>()) scroll->StopMovement();
}

void CardDrawView::addFace(engine::GameObject& grid, const std::any& entry, std::size_t index) const {
  engine::PackResolver resolver = ModulesManager::uiResolver();
  engine::GameObject* face = engine::instantiateTemplate(CardUI::kTemplate, resolver, &grid);
  face->name = "card" + std::to_string(index);
  face->transform().setLocalScale({kFaceScale, kFaceScale, 1});
  // The template brings the face's children; the components that fill it and react to the pointer
  // are added here.
  face->AddComponent<CardUI>()->updateData(entry);
  face->AddComponent<engine::ScaledButton>();
  face->AddComponent<tipmanager::CardSkillTipItem>();
  face->AddComponent<ScrollViewContentDrag>();
}

}  // namespace modules::battle
