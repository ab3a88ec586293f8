/*
 * Shows the player's hand as a row of cards and moves them every frame. Each card is a node placed
 * by the row's layout group, with a face below it that glides towards the node and may be
 * magnified. A card's node is held in row_ while it is in the hand and in chosen_ while it is
 * picked in choice mode. A press goes to the battle service, or to pick() and putBack() when
 * selectMode is on. A card that leaves is taken out of its list first and then handed to flyOff(),
 * which animates a copy.
 */
#include "screens/battle/battle_card_view.h"

#include <algorithm>
#include <utility>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/battle_module.h"
#include "battle/card_choices.h"
#include "frame/modules_manager.h"
#include "platform/input/event_system.h"
#include "platform/scene/template.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/stack_layout_group.h"
#include "screens/battle/card_fly_off.h"
#include "screens/battle/hand_key_labels.h"
#include "screens/battle/hand_magnifier.h"
#include "screens/battle/target_tips.h"
#include "uikit/effect_sound.h"
#include "uikit/simple_tween_map.h"

namespace modules::battle {

namespace {

using kestrel::basic::Listener;

// The card a face shows, when it is one of the fight.
std::shared_ptr<CardInstVo> cardOf(const CardUI* face) {
  if (!face) return nullptr;
  // The pointer form of any_cast gives null for data of another type instead of throwing, so such
  // a face simply has no card.
  const auto* card = std::any_cast<std::shared_ptr<CardInstVo>>(&face->data);
  return card ? *card : nullptr;
}

// Checked before the battle service is called, since a press or hover can arrive when no battle is
// set up.
bool fightGoesOn() { return ModulesManager::battle && ModulesManager::battle->model && ModulesManager::battle->logic; }

// Where the face sits in its node: its centre stands lower the smaller it is, so a magnified card
// rises above its row.
constexpr float kFaceDrop = 200;

}  // namespace

void BattleCardView::Awake() {
  mainGroup = Child("mainGroup").findIn(gameObject());
  targetGroup = Child("tempGroup").findIn(gameObject());
  dropUI = Child("drop").findIn(gameObject());
  // The choice panel stays hidden until a choice opens it.
  if (dropUI) dropUI->SetActive(false);
  if (engine::Button* ok = getUIButton(Child("drop/btn_ok").path())) {
    engine::Ref<BattleCardView> self = this;
    // The handler holds a Ref and tests it, so a click on the button does nothing once the view is
    // gone.
    ok->onClick.AddListener([self] {
      if (self) self->confirmChoice();
    });
  }
  dispatcher->AddEventListener(BattleEvent::StartSelectDropCard,
                               Listener::of(this, &BattleCardView::onStartSelectDropCard));
  dispatcher->AddEventListener(BattleEvent::UpdateTurnCards, Listener::of(this, &BattleCardView::onUpdateTurnCards));
}

// ---- The row

void BattleCardView::addCards(const CardList& cards) {
  if (!mainGroup) return;
  row_.reserve(row_.size() + cards.size());
  for (const auto& card : cards) row_.push_back(makeNode(card));
}

BattleCardView::CardNode BattleCardView::makeNode(const std::shared_ptr<CardInstVo>& card) {
  engine::GameObject* node = engine::GameObject::create(kNodeName, mainGroup.get(), engine::GameObject::Kind::Interface);
  // The node has no size of its own; it only marks the card's place, and the face below it is what
  // the player sees.
  node->rectTransform()->sizeDelta = {0, 0};
  engine::PackResolver resolver = ModulesManager::uiResolver();
  engine::GameObject* faceObject = engine::instantiateTemplate(CardUI::kTemplate, resolver, node);
  faceObject->transform().setLocalScale({mainFrameCardSize, mainFrameCardSize, 1});
  auto* face = faceObject->GetComponent<CardUI>();
  if (!face) face = faceObject->AddComponent<CardUI>();
  face->updateData(card);
  auto* order = faceObject->AddComponent<engine::Canvas>();
  // A canvas with its own sorting lets layRow() lift one face above its neighbours without
  // changing the order of the nodes.
  order->overrideSorting = true;
  order->sortingLayerName = kFaceLayer;
  order->sortingOrder = kFaceOrder;
  bindPointer(*face);
  // The face's present position seeds posCache, so the first glide starts there.
  return CardNode{node, face, order, faceObject->transform().position()};
}

void BattleCardView::bindPointer(CardUI& face) {
  // The handlers look the card up by its node on each call instead of storing an index, because
  // indexes shift whenever a card leaves or joins the row. The face's parent is that node, as
  // makeNode() creates it.
  engine::Ref<BattleCardView> self = this;
  face.clickMode = ClickModeEnum::PRESS;
  // A card plays when it is pressed: the release is not waited for.
  face.selectAction = [self](BaseItemRender& item, const std::any&) {
    if (!self || !item.isPressing) return;
    const std::size_t at = self->indexIn(self->row_, *item.gameObject().parent());
    if (at < self->row_.size()) {
      self->pressCard(at);
      return;
    }
    // Not in the row, so it may be a picked card; pressing it during a choice returns it to the
    // hand.
    const std::size_t chosen = self->indexIn(self->chosen_, *item.gameObject().parent());
    if (self->selectMode && chosen < self->chosen_.size()) self->putBack(chosen);
  };
  face.overAction = [self](BaseItemRender& item, const std::any& on) {
    if (!self) return;
    const std::size_t at = self->indexIn(self->row_, *item.gameObject().parent());
    if (at < self->row_.size()) self->hoverCard(at, std::any_cast<bool>(on));
  };
}

std::size_t BattleCardView::indexIn(const std::vector<CardNode>& nodes, const engine::GameObject& node) const {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].node.get() == &node) return i;
  // The list's size means "not found", so callers must compare before indexing.
  return nodes.size();
}

CardUI* BattleCardView::cardFace(std::size_t index) const {
  return index < row_.size() ? row_[index].face.get() : nullptr;
}

std::shared_ptr<CardInstVo> BattleCardView::aimedCard() const {
  if (!selectedCardView) return nullptr;
  // The aimed card may have left the row since it was pressed; then there is no card to return.
  const std::size_t at = indexIn(row_, *selectedCardView);
  return at < row_.size() ? cardOf(row_[at].face.get()) : nullptr;
}

void BattleCardView::clearCards() {
  for (auto* nodes : {&row_, &chosen_}) {
    for (const CardNode& n : *nodes)
      if (n.node) {
        // Destroy takes effect only at the end of the frame, so the node is hidden now to keep old
        // cards from showing beside new ones.
        n.node->SetActive(false);
        engine::Destroy(n.node.get());
      }
    nodes->clear();
  }
  selectedCardView = {};
  dropingCards.clear();
  magnified_ = -1;
  if (dropUI) dropUI->SetActive(false);
  // With the panel hidden, this resets the button and the count text but leaves the title alone.
  refreshCounter(0);
}

void BattleCardView::onUpdateTurnCards(kestrel::basic::EventData&) {
  for (const auto* nodes : {&row_, &chosen_})
    for (const CardNode& n : *nodes)
      if (n.face) n.face->updateData();
}

// ---- Pointer

void BattleCardView::pressCard(std::size_t index) {
  if (index >= row_.size()) return;
  if (selectMode) {
    pick(index);
    return;
  }
  const std::shared_ptr<CardInstVo> card = cardOf(row_[index].face.get());
  if (!card || !fightGoesOn()) return;
  // Remembered before the service is called, because onUseCard() falls back on it when it gets an
  // index outside the row.
  selectedCardView = row_[index].node;
  EffectSound::playSound(kPressSound);
  bool immediate = true;
  ModulesManager::battle->logic->useCardForFight(card, row_[index].node->transform().position(), immediate);
}

void BattleCardView::hoverCard(std::size_t index, bool on) {
  if (selectMode || index >= row_.size() || !fightGoesOn()) return;
  if (!on) {
    clearTargetTips();
    return;
  }
  if (const std::shared_ptr<CardInstVo> card = cardOf(row_[index].face.get())) showTargetTips(*card);
}

// ---- Layout, every frame

void BattleCardView::layOut() {
  layRow();
  layChosen();
}

void BattleCardView::layRow() {
  if (!mainGroup) return;
  // The pointer is brought into mainGroup's space, the same space as the nodes' local positions it
  // is compared with.
  const engine::Vector2 pointer =
      mainGroup->transform().InverseTransformPoint(engine::EventSystem::current().pointerWorldPosition());
  const auto localOf = [this](std::size_t i) { return row_[i].node->transform().localPosition().xy(); };
  magnified_ = row_.empty() ? -1 : hand::magnifiedIndex(row_.size(), localOf, pointer, mainFrameCardSize, selectedCardSize);
  // Held to 1 so that a slow frame cannot overshoot: at speed 10, a frame of 0.02 s covers 0.2 of
  // the way, and one of 0.3 s lands exactly on the target.
  const float step = engine::clamp01(cardMoveSpeed * static_cast<float>(engine::Time::deltaTime()));
  for (std::size_t i = 0; i < row_.size(); ++i) {
    CardNode& n = row_[i];
    const bool magnified = static_cast<int>(i) == magnified_;
    const float scale = mainFrameCardSize * (magnified ? hand::kMagnifiedScale : 1.0f);
    const engine::Vector2 right = n.node->transform().right();
    const float push = hand::pushOf(static_cast<int>(i), magnified_);
    // Measured from the node and not from the face, so the sideways push around the magnified card
    // does not add up over frames.
    const engine::Vector3 target = n.node->transform().position() + engine::Vector3{right.x, right.y, 0} * push;
    n.posCache = engine::Vector3::lerp(n.posCache, target, step);
    engine::Transform& face = n.face->transform();
    face.setLocalScale({scale, scale, 1});
    face.setPosition(n.posCache);
    const engine::Vector3 local = face.localPosition();
    // The shift is 0 at scale 1, 40 down at 0.8 and 40 up at 1.2. It is applied after posCache is
    // set and never stored there, or the face would drift further each frame.
    face.setLocalPosition({local.x, local.y + (scale - 1) * kFaceDrop, local.z});
    n.order->sortingOrder = magnified ? kMagnifiedOrder : kFaceOrder;
    n.face->showSelectEffect(true);
  }
  if (auto* layout = mainGroup->GetComponent<engine::HorizontalLayoutGroup>())
    layout->spacing = hand::rowSpacing(mainGroup->rectTransform()->rect().width, row_.size());
}

void BattleCardView::layChosen() {
  // Picked cards glide with the same step as the row but without push or magnification; pick() has
  // already set their scale.
  const float step = engine::clamp01(cardMoveSpeed * static_cast<float>(engine::Time::deltaTime()));
  for (CardNode& n : chosen_) {
    n.posCache = engine::Vector3::lerp(n.posCache, n.node->transform().position(), step);
    n.face->transform().setPosition(n.posCache);
  }
}

// ---- Leaving the hand

void BattleCardView::onUseCard(std::size_t index) {
  std::size_t at = index;
  // An index outside the row means the card pressed last. If that one is gone too, nothing leaves.
  if (at >= row_.size() && selectedCardView) at = indexIn(row_, *selectedCardView);
  if (at >= row_.size()) return;
  // Copied before the erase, which moves the later cards into its slot.
  CardNode removed = row_[at];
  row_.erase(row_.begin() + static_cast<std::ptrdiff_t>(at));
  flyOff(std::move(removed));
}

void BattleCardView::flyOff(CardNode removed) {
  if (!removed.node) return;
  // Forgets the aimed card, so that aimedCard() and onUseCard() no longer look for a node that is
  // going away.
  if (removed.node == selectedCardView) selectedCardView = {};
  engine::GameObject* parent = gameObject().parent() ? gameObject().parent() : &gameObject();
  // The copy starts where its face is drawn, at the face's size, and shrinks as it falls away.
  engine::GameObject* copy = engine::Instantiate(*removed.node, parent);
  copy->transform().setPosition(removed.face->transform().position());
  // The falling copy must not catch the pointer meant for the cards under it.
  copy->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  if (CardUI* face = copy->GetComponentInChildren<CardUI>(true)) {
    face->showSelectEffect(false);
    // The key it was played by belongs to the hand's place, not to the card leaving it.
    if (engine::GameObject* keyLabel = face->gameObject().Find(kKeyLabelName)) keyLabel->SetActive(false);
    // The copy's root already stands where the face was drawn, so the face's own offset would
    // count twice.
    face->transform().setLocalPosition({0, 0, 0});
    auto* burn = copy->AddComponent<CardFlyOff>();
    burn->face = face;
    burn->burnAt = engine::Time::time() + kDissolveAfter;
  }
  auto* tween = copy->AddComponent<SimpleTweenMap>();
  tween->uguiMode = false;
  tween->useScale = true;
  tween->targetLocalScale = {kFlyScale, kFlyScale, 1};
  // The copy heads for a point 1.5 units below the view's own position.
  tween->reset(gameObject().transform().position() + engine::Vector3{0, -1.5f, 0}, kFlySpeed, false);
  engine::Destroy(copy, kFlyLifetime);
  EffectSound::playSound(kFlySound);
  // Hidden only after the copy was taken from it, and before the deferred Destroy, so that card
  // and copy are not drawn together.
  removed.node->SetActive(false);
  engine::Destroy(removed.node.get());
}

}  // namespace modules::battle
