/*
 * Fills the keyword lines for a card and keeps them beside it. showTip sets the texts and
 * remembers the card's rectangle; place then runs at once and again on every Update, so the lines
 * follow a moving card and hide when it is gone or inactive.
 */
#include "screens/card_skill_tip_view.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/multi_language_extensions.h"
#include "frame/ui/uguiroot.h"

namespace modules::tipmanager {

engine::GameObject& CardSkillTipView::txtTips() const {
  engine::GameObject* found = Child("txtTips").findIn(gameObject());
  if (!found) throw std::runtime_error("card skill tip '" + gameObject().name + "' has no child 'txtTips'");
  return *found;
}

void CardSkillTipView::showTip(const CardBaseVo* card, engine::Ref<engine::RectTransform> cardRect) {
  if (!card) {
    Hide();
    return;
  }
  cardRt = cardRect;
  const engine::GameObject& lines = txtTips();
  const std::size_t shown = card->tipsCardDec ? card->tipsCardDec->size() : 0;
  // The lines are the children already in the template: with 2 entries, children 0 and 1 are
  // filled and the others are hidden.
  for (std::size_t k = 0; k < lines.childCount(); ++k) {
    engine::GameObject& line = *lines.child(k);
    line.SetActive(k < shown);
    if (k >= shown) continue;
    engine::Text* text = line.GetComponentInChildren<engine::Text>(true);
    if (text)
      text->text = MultiLanguageExtensions::getCurrentLan(kTipKeyPrefix + std::to_string((*card->tipsCardDec)[k]));
  }
  gameObject().SetActive(true);
  place();
}

void CardSkillTipView::place() {
  engine::RectTransform* card = cardRt.get();
  if (!card || !card->gameObject().activeInHierarchy()) {
    Hide();
    return;
  }
  engine::RectTransform* lines = txtTips().rectTransform();
  if (!lines) return;
  engine::Vector2 corners[4];
  card->GetWorldCorners(corners);
  const engine::Vector2 low = transform().InverseTransformPoint(corners[0]);
  const engine::Vector2 high = transform().InverseTransformPoint(corners[2]);
  const engine::Vector2 size = lines->size();
  engine::Vector2 centre{high.x + size.x / 2, high.y - size.y / 2};
  if (centre.x + size.x / 2 > kestrel::uguihelp::UguiRoot::rootCanvasRectSize().x / 2 - kEdgeMargin)
    centre.x -= size.x + (high.x - low.x);
  lines->setLocalPosition({centre.x, centre.y, 0});
}

}  // namespace modules::tipmanager
