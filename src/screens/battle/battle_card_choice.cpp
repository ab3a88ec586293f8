// The hand's choice mode: the player picks cards out of the hand for a buff (discard, put back on
// the draw pile, copy, keep for the next turn). The chosen cards wait above the hand; the model's
// hand is changed only by the battle service's answer on confirm.
#include <algorithm>
#include <string>

#include "battle/battle_module.h"
#include "battle/card_choices.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "screens/battle/battle_card_view.h"

namespace modules::battle {

namespace {

constexpr const char* kDropTitle = "bg_diuqitip_";
constexpr const char* kChoiceTitle = "bg_selcard_title_";
constexpr const char* kDropTitleKey = "txt_hand_choice_drop";
constexpr const char* kDropDoneKey = "txt_hand_choice_drop_done";
constexpr const char* kChoiceTitleKey = "txt_hand_choice_";

// "{0}" in a language line becomes the number.
std::string withCount(std::string line, std::int32_t count) {
  const auto at = line.find("{0}");
  if (at != std::string::npos) line.replace(at, 3, std::to_string(count));
  return line;
}

}  // namespace

void BattleCardView::onStartSelectDropCard(kestrel::basic::EventData& e) {
  if (!ModulesManager::battle || !ModulesManager::battle->model) return;
  const HandCardChoice choice = HandCardChoice::of(e);
  allow1ToXCount = choice.upToCount;
  onSelecteFinish = choice.callback;
  returnCardsMode = choice.returnCards;
  buffParamsType = choice.paramType;
  if (!choice.asksPlayer(ModulesManager::battle->model->myCurrentCardList)) {
    // Nothing to choose: the whole hand is the answer.
    if (!returnCardsMode)
      while (!row_.empty()) onUseCard(0);
    answerUnasked(choice);
    return;
  }
  if (dropUI) dropUI->SetActive(true);
  selectMode = true;
  limitExitCount = choice.count;
  refreshCounter(0);
}

void BattleCardView::pick(std::size_t rowIndex) {
  if (limitExitCount == 1 && !chosen_.empty()) {
    // The card put back takes its place in the row again, which may move the pressed one.
    const engine::Ref<engine::GameObject> pressed = row_[rowIndex].node;
    putBack(0);
    rowIndex = indexIn(row_, *pressed);
  } else if (limitExitCount != 1 && static_cast<std::int32_t>(chosen_.size()) >= limitExitCount) {
    return;
  }
  CardNode n = row_[rowIndex];
  row_.erase(row_.begin() + static_cast<std::ptrdiff_t>(rowIndex));
  if (const auto* card = std::any_cast<std::shared_ptr<CardInstVo>>(&n.face->data)) dropingCards.push_back(*card);
  n.node->SetParent(targetGroup.get());
  n.node->SetAsLastSibling();
  n.face->transform().setLocalPosition({0, 0, 0});
  n.face->transform().setLocalScale({targetFrameCardSize, targetFrameCardSize, 1});
  n.order->sortingOrder = kFaceOrder;
  n.face->showSelectEffect(false);
  chosen_.push_back(std::move(n));
  refreshCounter(chosen_.size());
}

// A card put back takes its place in the hand again, so the row keeps the order of the hand.
void BattleCardView::putBack(std::size_t chosenIndex) {
  CardNode n = chosen_[chosenIndex];
  chosen_.erase(chosen_.begin() + static_cast<std::ptrdiff_t>(chosenIndex));
  if (chosenIndex < dropingCards.size()) dropingCards.erase(dropingCards.begin() + static_cast<std::ptrdiff_t>(chosenIndex));
  const CardList& hand = ModulesManager::battle->model->myCurrentCardList;
  const auto handIndexOf = [&hand](const CardNode& node) {
    const auto* card = std::any_cast<std::shared_ptr<CardInstVo>>(&node.face->data);
    return card ? std::ranges::find(hand, *card) - hand.begin() : static_cast<std::ptrdiff_t>(hand.size());
  };
  const std::ptrdiff_t own = handIndexOf(n);
  std::size_t place = 0;
  while (place < row_.size() && handIndexOf(row_[place]) < own) ++place;
  n.node->SetParent(mainGroup.get());
  n.node->SetSiblingIndex(static_cast<int>(place));
  row_.insert(row_.begin() + static_cast<std::ptrdiff_t>(place), std::move(n));
  refreshCounter(chosen_.size());
}

bool BattleCardView::countConfirms(std::size_t chosen) const {
  const auto n = static_cast<std::int32_t>(chosen);
  return n == limitExitCount || (allow1ToXCount && n <= limitExitCount);
}

void BattleCardView::refreshCounter(std::size_t chosen) {
  if (engine::Button* ok = getUIButton(Child("drop/btn_ok").path())) ok->interactable = countConfirms(chosen);
  if (engine::Text* count = getUIText(Child("drop/txt_count").path()))
    count->text = std::to_string(chosen) + " / " + std::to_string(limitExitCount);
  if (!dropUI || !dropUI->activeSelf()) return;  // the title is the open choice's
  const auto n = static_cast<std::int32_t>(chosen);
  const bool discard = buffParamsType == BuffParamType::SELECT_DROP_CARD;
  const std::string sprite = discard ? kDropTitle + std::to_string(n == limitExitCount ? 0 : limitExitCount)
                                     : kChoiceTitle + std::to_string(buffParamsType);
  if (engine::Image* title = getUIImage(Child("drop/topTip").path())) {
    try {
      title->sprite = ModulesManager::uiResolver().sprite(sprite);
    } catch (const std::exception& e) {
      engine::Log::error("the hand's choice title '" + sprite + "': " + e.what());
    }
  }
  if (engine::Text* text = getUIText(Child("drop/txt_title").path())) {
    const std::string key = discard ? (n == limitExitCount ? kDropDoneKey : kDropTitleKey)
                                    : kChoiceTitleKey + std::to_string(buffParamsType);
    MultiLanguageExtensions::useLanguageFont(*text, key);
    text->text = withCount(MultiLanguageExtensions::getCurrentLan(key), limitExitCount);
  }
}

void BattleCardView::confirmChoice() {
  if (!selectMode || !countConfirms(chosen_.size()) || !ModulesManager::battle) return;
  selectMode = false;
  const HandCardChoice choice{limitExitCount, allow1ToXCount, onSelecteFinish, returnCardsMode, buffParamsType};
  answerHandChoice(choice, std::exchange(dropingCards, {}));
  // The cards the answer gave back to the hand join the end of the row; the others leave it.
  const CardList& hand = ModulesManager::battle->model->myCurrentCardList;
  for (CardNode& n : std::exchange(chosen_, {})) {
    const auto* card = std::any_cast<std::shared_ptr<CardInstVo>>(&n.face->data);
    if (card && std::ranges::find(hand, *card) != hand.end()) {
      n.node->SetParent(mainGroup.get());
      n.node->SetAsLastSibling();
      n.face->transform().setLocalScale({mainFrameCardSize, mainFrameCardSize, 1});
      row_.push_back(std::move(n));
    } else {
      flyOff(std::move(n));
    }
  }
  if (dropUI) dropUI->SetActive(false);
}

}  // namespace modules::battle
