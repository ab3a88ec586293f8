/*
 * Lets the player pick one card from a loot entry's offers. The dialog is created hidden; show
 * binds the offers, and pick gives the chosen card to the battle logic, sends a copy of the item
 * flying, hides the dialog and then calls the registered callback. Closing it takes nothing and
 * calls no callback, so show can open the same loot again.
 */
#include "screens/loot/card_sel_view.h"

#include <string>
#include <vector>

#include "battle/roles/battle_access.h"
#include "frame/modules_manager.h"
#include "frame/ui/uguiroot.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "screens/battle/dialog_dismiss.h"
#include "screens/battle/view_from_template.h"
#include "screens/cards/card_ui.h"
#include "screens/loot/list_items.h"
#include "uikit/data_group.h"
#include "uikit/effect_sound.h"
#include "uikit/spiral_fly.h"

namespace modules::battleloots {

CardSelView& CardSelView::create(std::string_view templateName, engine::GameObject& parent) {
  CardSelView& view = battle::viewFromTemplate<CardSelView>(templateName, "CardSelView", parent);
  view.hide();
  return view;
}

engine::GameObject& CardSelView::child(Child path) const { return battle::requiredChild(gameObject(), path); }

DataGroup& CardSelView::cards() const {
  engine::GameObject& list = child("bootGroup");
  auto* group = list.GetComponent<DataGroup>();
  return group ? *group : *list.AddComponent<DataGroup>();
}

void CardSelView::Awake() {
  auto* dismiss = GetComponent<battle::DialogDismiss>();
  if (!dismiss) dismiss = gameObject().AddComponent<battle::DialogDismiss>();
  // The dismiss component and the close button share this handler, which checks its reference in
  // case the view is gone.
  const auto close = [self = engine::Ref<CardSelView>(this)] {
    if (self) self->hide();
  };
  dismiss->onDismiss = close;
  if (auto* button = child("btn_close").GetComponent<engine::Button>()) button->onClick.AddListener(close);
}

void CardSelView::regSelFinishCallback(std::any data, SelFinish callback) {
  // Both values stay registered after a pick, so later picks call the same callback until another
  // is set.
  selectingData = std::move(data);
  onSelFinish = std::move(callback);
}

void CardSelView::show(const std::shared_ptr<battle::LootVo>& loot) {
  currentBootVo = loot;
  // Place i of the list is offer i; an ID the card table lacks hides its item.
  std::vector<std::any> records;
  // A null loot, or one without offers, opens the dialog with an empty list.
  if (loot && loot->selItems)
    for (const std::int32_t id : *loot->selItems) records.emplace_back(static_cast<int>(id));
  gameObject().SetActive(true);
  gameObject().SetAsLastSibling();
  growListItems(child("bootGroup"), records.size(), itemTemplate, "item");
  cards().init(
      kestrel::basic::Args(std::move(records)), itemType, {},
      [self = engine::Ref<CardSelView>(this)](BaseItemRender& item, const std::any&) {
        if (self) self->pick(item);
      },
      {}, ClickModeEnum::CLICK);
}

BaseItemRender* CardSelView::item(std::size_t index) const {
  const DataGroup& group = cards();
  return index < group.views.size() ? group.views[index].get() : nullptr;
}

std::size_t CardSelView::itemCount() const {
  const DataGroup& group = cards();
  return group.array ? group.array->size() : 0;
}

void CardSelView::pick(BaseItemRender& item) {
  const CardBaseVo* record = battle::ShownCard::of(item.data).card;
  // An item without a card record cannot be picked, and neither can anything once the loot has
  // been handed over.
  if (!record || !currentBootVo) return;
  const std::shared_ptr<battle::LootVo> loot = std::move(currentBootVo);
  // The member is emptied before fetchLoot runs, so a second click cannot take the same loot
  // again.
  currentBootVo = nullptr;
  battle::battleLogic().fetchLoot(loot, record);
  flyOff(item);
  hide();
  if (onSelFinish) onSelFinish(selectingData);
}

void CardSelView::flyOff(const BaseItemRender& item) const {
  engine::Canvas* root = kestrel::uguihelp::UguiRoot::rootCanvas();
  if (!root) return;
  const engine::Vector3 from = item.transform().position();
  // The copy hangs under the root canvas and not under the dialog, so it goes on flying after the
  // dialog hides.
  engine::GameObject* copy = engine::Instantiate(item.gameObject(), &root->gameObject());
  copy->transform().setPosition(from);
  // Keeps the flying copy from catching clicks meant for what lies beneath it.
  copy->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  const engine::Camera* camera = engine::Camera::main();
  const float half = camera ? camera->orthographicSize : engine::Camera{}.orthographicSize;
  // Assumes a 16:9 view. The product is worked out in floats from the left, so a half height of 5
  // gives a half width of about 8.89, before kFlightBeyond scales both.
  const engine::Vector3 beyondTopRight{half * 16 / 9 * kFlightBeyond, half * kFlightBeyond, 0};
  copy->AddComponent<SpiralFly>()->StartFly(from, beyondTopRight, kFlightEffect);
  EffectSound::playSound(kPickSound);
}

}  // namespace modules::battleloots
