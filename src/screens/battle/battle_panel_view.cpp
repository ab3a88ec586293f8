/*
 * Runs the main panel of a fight: it ties battle events to the hand, the banners, the target
 * arrow, the pile dialogs and the finish-turn button, and copies pile counts and energy into
 * labels each frame. setUp must run first, as it finds the children, registers the listeners and
 * then calls setUpDialogs. The finish-turn button follows two shared flags, one for whether it may
 * be pressed and one for whether this turn's press has happened. A turn start clears the second,
 * arriving cards open the button, and the press, the enemy's turn or the outcome closes it.
 */
#include "screens/battle/battle_panel_view.h"

#include <stdexcept>
#include <string>

#include "battle/battle_enums.h"
#include "battle/battle_event.h"
#include "battle/card_choices.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "uikit/effect_sound.h"
#include "screens/battle/battle_failed_view.h"
#include "screens/battle/card_target_arrow.h"
#include "screens/battle/hero_ui.h"
#include "screens/battle/monster_ui.h"
#include "screens/battle/target_tips.h"

namespace modules::battle {

namespace {
constexpr const char* kVictorySound = "sfx_victory";
constexpr const char* kDefeatSound = "sfx_defeat";

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

// A label that is not there is skipped, so Update can call this without checking.
void showCount(engine::Ref<engine::Text>& label, std::size_t count) {
  if (label) label->text = std::to_string(count);
}
}  // namespace

// Throws with the panel's name and the path, so a template that lacks a child fails at the lookup
// and not later on a null pointer. label and button build on this and also demand the component.
engine::GameObject& BattlePanelView::child(Child path) const {
  engine::GameObject* found = path.findIn(gameObject());
  if (!found)
    throw std::runtime_error("battle panel '" + gameObject().name + "' has no child '" + std::string(path.path()) + "'");
  return *found;
}

engine::Text& BattlePanelView::label(Child path) const {
  auto* text = child(path).GetComponent<engine::Text>();
  if (!text)
    throw std::runtime_error("battle panel '" + gameObject().name + "': '" + std::string(path.path()) + "' has no Text");
  return *text;
}

engine::Button& BattlePanelView::button(Child path) const {
  auto* found = child(path).GetComponent<engine::Button>();
  if (!found)
    throw std::runtime_error("battle panel '" + gameObject().name + "': '" + std::string(path.path()) + "' has no Button");
  return *found;
}

void BattlePanelView::setUp() {
  drawCount_ = &label("btn_drawcard/count/txt");
  discardCount_ = &label("btn_discard/count/txt");
  consumedCount_ = &label("btn_consumption/count/txt");
  energy_ = &label("energyOrb/value");
  // The results of these three lookups are dropped on purpose: they throw at once if a pile button
  // is missing, before any listener is registered. The presses are bound later in setUpDialogs.
  button("btn_drawcard");
  button("btn_discard");
  button("btn_consumption");
  finishTurn_ = &button("btn_finish_turn");
  finishTurn_->onClick.AddListener([this] { onFinishTurn(); });
  // The button starts closed and opens only when cards arrive in the player's turn.
  setFinishClickable(false);
  child("MyHPView").AddComponent<HeroUI>();
  // Unlike the labels and buttons, a missing hand component does not throw here; the handlers test
  // battleCardGroup before using it.
  battleCardGroup = child("MyCards").GetComponent<BattleCardView>();
  child("topLayer/turn_tip");

  using kestrel::basic::Listener;
  dispatcher->AddEventListener(BattleEvent::BattleStart, Listener::of(this, &BattlePanelView::onBattleStart));
  dispatcher->AddEventListener(BattleEvent::MyTurnStart, Listener::of(this, &BattlePanelView::onMyTurnStart));
  dispatcher->AddEventListener(BattleEvent::AddMyTurnCards, Listener::of(this, &BattlePanelView::onTurnCards));
  dispatcher->AddEventListener(BattleEvent::EnimyTurnStart, Listener::of(this, &BattlePanelView::onEnemyTurnStart));
  dispatcher->AddEventListener(BattleEvent::CreateEnemy, Listener::of(this, &BattlePanelView::onCreateEnemy));
  // Played and dropped cards leave the row in the same way, so both events share one handler.
  dispatcher->AddEventListener(BattleEvent::UseCard, Listener::of(this, &BattlePanelView::onCardLeft));
  dispatcher->AddEventListener(BattleEvent::DropCard, Listener::of(this, &BattlePanelView::onCardLeft));

  arrow_ = &child("topLayer/cardTargetArrow");
  arrow_->SetActive(false);
  if (auto* arrow = arrow_->GetComponent<CardTargetArrow>())
    arrow->OnSelectFinish = [] { events().DispatchEvent(BattleEvent::OnTargetArrowSelected, kestrel::basic::Args{}); };
  // The battle logic keeps this callback outside the panel, so it holds a reference that is tested
  // on each call, and OnDestroy takes the callback out again.
  module()->logic->StartUseTargetArrow = [view = engine::Ref<BattlePanelView>(this)](engine::Vector3 at) {
    if (view) view->showTargetArrow(at);
  };
  dispatcher->AddEventListener(BattleEvent::OnTargetArrowSelected,
                               Listener::of(this, &BattlePanelView::onTargetArrowSelected));
  setUpDialogs();
}

void BattlePanelView::setUpDialogs() {
  cardDrawView_ = &CardDrawView::create(gameObject());
  // The list is looked up at the press, so the dialog gets the pile as it stands then and not as
  // it was at setup.
  button("btn_drawcard").onClick.AddListener([this] { showPile(battleModel().drawcardList, CardDrawView::kDrawPile); });
  button("btn_discard").onClick.AddListener([this] { showPile(battleModel().discardList, CardDrawView::kDiscardPile); });
  button("btn_consumption").onClick.AddListener(
      [this] { showPile(battleModel().consumptionList, CardDrawView::kConsumedPile); });
  turnTipUI_ = child("topLayer/turn_tip").GetComponent<TurnTipUI>();
  if (!turnTipUI_) throw std::runtime_error("battle panel '" + gameObject().name + "': 'topLayer/turn_tip' has no TurnTipUI");
  // Hidden until a banner is played; the component is fetched first, and its absence is an error.
  turnTipUI_->gameObject().SetActive(false);
  standardCardSelView_ = child("standardCardSelView").GetComponent<StandardCardSelComponent>();
  if (!standardCardSelView_)
    throw std::runtime_error("battle panel '" + gameObject().name + "': 'standardCardSelView' has no StandardCardSelComponent");
  dispatcher->AddEventListener(BattleEvent::ShowStandardCardView,
                               kestrel::basic::Listener::of(this, &BattlePanelView::onShowStandardCardView));
}

void BattlePanelView::showPile(const CardList& pile, std::string_view tag) {
  if (cardDrawView_ && ModulesManager::battle) cardDrawView_->ShowWithData(pile, tag);
}

void BattlePanelView::playBanner(TurnTipUI::StateEnum state) {
  if (turnTipUI_) turnTipUI_->PlayWithState(state);
}

void BattlePanelView::onShowStandardCardView(kestrel::basic::EventData& e) {
  if (!standardCardSelView_) return;
  const PileCardChoice choice = PileCardChoice::of(e);
  // The choice is captured by value because the handler runs after this method has returned. It is
  // set before Show, so that a confirmation answers this request and not the one before.
  standardCardSelView_->onSelConfirm = [choice](const CardList& picked) { answerPileChoice(choice, picked); };
  standardCardSelView_->Show(choice.offered, choice.count);
}

void BattlePanelView::OnDestroy() {
  BattlePanelScreen::OnDestroy();
  // The module may already be gone when the panel is destroyed, hence the test.
  if (ModulesManager::battle) ModulesManager::battle->logic->StartUseTargetArrow = nullptr;
}

void BattlePanelView::Update() {
  if (!ModulesManager::battle) return;
  const BattleModel& model = battleModel();
  // Counts are read from the model every frame, so a change to a pile needs no event to reach its
  // label.
  showCount(drawCount_, model.drawcardList.size());
  showCount(discardCount_, model.discardList.size());
  showCount(consumedCount_, model.consumptionList.size());
  // Shown as current over maximum: 2 of 3 reads "2/3". Without a player state the label keeps its
  // last text.
  if (energy_ && model.myState)
    energy_->text = std::to_string(model.myState->mp) + "/" + std::to_string(model.myState->mpMax);
}

void BattlePanelView::setFinishClickable(bool clickable) {
  // The flag and the button's own state change together here; set neither alone, since
  // onFinishTurn trusts the flag.
  finishClickable_ = clickable;
  if (finishTurn_) finishTurn_->interactable = clickable;
}

void BattlePanelView::onFinishTurn() {
  if (!finishClickable_ || !ModulesManager::battle) return;
  // Both flags are set before the logic is called, so cards dealt while finishTurn runs find the
  // press already recorded and leave the button closed.
  turnFinishPressed_ = true;
  setFinishClickable(false);
  module()->logic->finishTurn();
}

void BattlePanelView::showTargetArrow(engine::Vector3 at) {
  if (!arrow_) return;
  arrow_->SetActive(true);
  arrow_->transform().setPosition(at);
}

void BattlePanelView::onBattleStart(kestrel::basic::EventData&) {
  setFinishClickable(false);
  playBanner(TurnTipUI::StateEnum::BATTLE_START);
}

void BattlePanelView::onMyTurnStart(kestrel::basic::EventData&) {
  // Must come before the turn's cards arrive: onTurnCards opens the button only once this flag is
  // cleared.
  turnFinishPressed_ = false;
  playBanner(TurnTipUI::StateEnum::MY_START);
}

// Cards also arrive after the press (a turn's end buff that draws): they do not open the button again,
// or a second press would end the turn twice.
void BattlePanelView::onTurnCards(kestrel::basic::EventData& e) {
  if (battleCardGroup) battleCardGroup->addCards(e.dataAs<CardList>());
  // The turn state is tested as well, so cards that arrive outside the player's turn join the hand
  // without opening the button.
  if (!turnFinishPressed_ && battleModel().battleTurnState == BattleTurnState::MY_TURN) setFinishClickable(true);
}

void BattlePanelView::onCardLeft(kestrel::basic::EventData& e) {
  // The event carries the card's place in the row, so the row must keep the hand's order. A
  // negative value turns into a huge index, which onUseCard treats as no card there and falls back
  // to the node last pressed.
  if (battleCardGroup) battleCardGroup->onUseCard(static_cast<std::size_t>(e.intVal));
  clearTargetTips();
}

void BattlePanelView::onEnemyTurnStart(kestrel::basic::EventData&) {
  // What belongs to the player's turn is closed before the banner plays: the button, the hand, an
  // open arrow and the pile dialog.
  setFinishClickable(false);
  if (battleCardGroup) battleCardGroup->clearCards();
  if (arrow_) arrow_->SetActive(false);
  if (cardDrawView_) cardDrawView_->hide();
  playBanner(TurnTipUI::StateEnum::ENEMY_START);
}

// A monster's status view takes the top layer's place among the children, so the layer stays over it.
void BattlePanelView::onCreateEnemy(kestrel::basic::EventData& e) {
  const auto body = e.arg<engine::Ref<engine::GameObject>>(0);
  if (!body) return;
  // If the top layer is child 5, the new view is given place 5 and the layer moves up to 6.
  if (MonsterUI* view = MonsterUI::create(gameObject(), child("topLayer").GetSiblingIndex()))
    view->init(*body, e.arg<std::shared_ptr<MonsterLogic>>(1));
}

void BattlePanelView::onTargetArrowSelected(kestrel::basic::EventData&) {
  const BattleModel& model = battleModel();
  bool started = false;
  // An attack starts only with a target, a card, a known skill, and a skill aimed at a single
  // enemy; failing any of these, nothing is played.
  if (model.selectedTarget && model.selectedCard) {
    const auto skill = BaseData::SkillBaseMap.find(model.selectedCard->skill);
    if (skill != BaseData::SkillBaseMap.end() && skill->second.target == SkillTargetEnum::SINGLE_ENEMY) {
      module()->logic->attackEnemy();
      started = true;
    }
  }
  // Sent in both cases, with 1 for a started attack and 0 for none, so listeners also learn that
  // the selection came to nothing.
  events().DispatchEvent(BattleEvent::OnTargetArrowUseSuccess, started ? 1 : 0);
}

void BattlePanelView::showOutcome(bool won) {
  setFinishClickable(false);
  for (const auto& monster : battleModel().enemyStates)
    if (monster->roleObject) engine::Destroy(monster->roleObject.get());
  if (battleCardGroup) battleCardGroup->clearCards();
  child("MyCards").SetActive(false);
  EffectSound::playSound(won ? kVictorySound : kDefeatSound);
  // Only a defeat opens the run-end screen here; its false argument selects the lost version. A
  // won fight just clears the field and plays its sound.
  if (!won) BattleFailedView::create(gameObject()).Show(kestrel::basic::Args{false});
}

}  // namespace modules::battle
