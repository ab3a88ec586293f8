/*
 * Turns the entry of a list item into a card and draws it on the children of the face template.
 * updateData stores the entry and sets pictures, texts and the look of a card not yet obtained;
 * showSelectEffect later reads the stored entry again to choose the glow and the cost's colour.
 * The filling and glow steps look children up by path and skip an absent one. Material modes are
 * shared between the steps: the obtained look, the unpayable cost and the burning each write them.
 */
#include "screens/cards/card_ui.h"

#include <stdexcept>
#include <string>

#include "battle/battle_module.h"
#include "battle/battle_vos_extends.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/time.h"
#include "run/passport_module.h"
#include "screens/card_skill_tip_item.h"

namespace modules::battle {

namespace {

constexpr engine::Color kCostColour{1.0f, 0.973f, 0.902f, 1};           // the cost orb's ivory
constexpr engine::Color kUnpayableCostColour{1.0f, 0.45f, 0.38f, 1};  // cinnabar, lightened on the dark orb

// False when there is no battle module or model. It is read while the texts are filled, so a face
// already drawn keeps its cost until the next updateData.
bool zeroCostTurn() {
  return ModulesManager::battle && ModulesManager::battle->model && ModulesManager::battle->model->zeroCostMPInTurn;
}

// True when `object` is `ancestor` or lies below it.
bool within(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object; object = object->parent())
    if (object == &ancestor) return true;
  return false;
}

}  // namespace

// std::any_cast matches the stored type exactly, so each form of entry needs its own branch, and a
// pointer to a non-const record would fall through to the empty result. A record held by
// shared_ptr is returned as a bare pointer: it is valid only while something else, such as the
// entry, keeps the record alive.
ShownCard ShownCard::of(const std::any& entry) {
  if (const auto* instance = std::any_cast<std::shared_ptr<CardInstVo>>(&entry)) return {instance->get(), *instance};
  if (const auto* instance = std::any_cast<std::shared_ptr<const CardInstVo>>(&entry))
    return {instance->get(), *instance};
  if (const auto* record = std::any_cast<const CardBaseVo*>(&entry)) return {*record, nullptr};
  if (const auto* record = std::any_cast<std::shared_ptr<const CardBaseVo>>(&entry)) return {record->get(), nullptr};
  if (const auto* id = std::any_cast<int>(&entry)) {
    const auto found = BaseData::CardBaseMap.find(*id);
    if (found != BaseData::CardBaseMap.end()) return {&found->second, nullptr};
  }
  return {};
}

void CardUI::Awake() { SetActive(Child("destroyEffect").path(), false); }

void CardUI::updateData(const std::any& entry) {
  BaseItemRender::updateData(entry);
  const ShownCard shown = ShownCard::of(entry);
  // A face hidden here keeps its old pictures and comes back with the next entry that names a
  // card.
  if (!shown.card) {
    SetActive(false);
    return;
  }
  SetActive(true);
  const CardBaseVo& card = *shown.card;
  setSprite("img_icon", card.icon, card);
  // The sprite name is built from the number: quality 2 asks for "icon_cardQuality_2".
  setSprite("img_quality", "icon_cardQuality_" + std::to_string(card.quality), card);
  if (!card.frame.empty()) setSprite("bg", card.frame, card);
  setSprite("img_kind", "icon_bgCardType_" + std::to_string(card.kind) + "_1", card);
  fillTexts(shown);
  showObtained(card);
}

void CardUI::setSprite(Child child, const std::string& sprite, const CardBaseVo& card) const {
  engine::Image* image = getUIImage(child.path());
  if (!image) return;
  try {
    // The lookup comes before both assignments, so when it throws, the old sprite and colour stay.
    // The exception ends here, and the rest of the face is still filled.
    image->sprite = ModulesManager::uiResolver().sprite(sprite);
    image->color = engine::Color{1, 1, 1, 1};
  } catch (const std::exception& e) {
    engine::Log::error("card " + std::to_string(card.ID) + " on '" + gameObject().name + "/" +
                       std::string(child.path()) + "': " + e.what());
  }
}

void CardUI::fillTexts(const ShownCard& shown) const {
  const CardBaseVo& card = *shown.card;
  if (engine::Text* name = getUIText(Child("tex_name").path())) MultiLanguageExtensions::setFontAndContent(*name, card.name, 0);
  if (engine::Text* cost = getUIText(Child("tex_cost").path())) {
    const int value = shown.instance ? shown.instance->instMpCost : card.cost;
    // The record's own cost decides the "X" first, so such a card shows "X" even in a zero-cost
    // turn. A card of cost 2 whose instance costs 1 shows "1", and "0" in a zero-cost turn.
    cost->text = card.cost == kXCost ? "X" : zeroCostTurn() ? "0" : std::to_string(value);
  }
  if (engine::Text* info = getUIText(Child("tex_info").path())) {
    MultiLanguageExtensions::useLanguageFont(*info, card.dec);
    info->text = dec_LAN(card, shown.instance ? shown.instance->instUsedCountInBattle : 0);
  }
}

void CardUI::showObtained(const CardBaseVo& card) const {
  engine::GameObject* veil = Child("imgUnknow").findIn(gameObject());
  if (!veil) return;  // a face without a veil shows every card as obtained
  // Without a passport module there is no progress to ask, and the card counts as obtained.
  const bool unknown = ModulesManager::passport && BattleVosExtends::getUnknowType(card) == 1;
  veil->SetActive(unknown);
  // The keyword tip goes off with the text it would explain. A tip component attached after this
  // fill is not switched until the next one.
  if (auto* keywords = GetComponent<tipmanager::CardSkillTipItem>()) keywords->setEnabled(!unknown);
  for (const Child hidden : {Child("tex_cost"), Child("tex_info")})
    if (engine::GameObject* text = hidden.findIn(gameObject())) text->SetActive(!unknown);
  // The mode is written in both cases, so a face reused for an obtained card loses its grey. The
  // cost orb is left out because showCostPayable sets its mode.
  for (const Child picture : {Child("img_icon"), Child("bg"), Child("img_quality"), Child("img_kind")})
    if (engine::Image* image = getUIImage(picture.path()))
      image->material.mode = unknown ? engine::Material::Mode::Grey : engine::Material::Mode::Normal;
}

void CardUI::showSelectEffect(bool visible) {
  const ShownCard shown = ShownCard::of(data);
  // Energy is checked only for an instance while the battle logic exists; anything else counts as
  // payable and glows green.
  const bool payable = !shown.instance || !ModulesManager::battle || !ModulesManager::battle->logic ||
                       ModulesManager::battle->logic->isMPReady(*shown.instance);
  for (const auto& [glow, on] : {std::pair{Child("eff_ui_select"), visible && payable},
                                 std::pair{Child("eff_ui_select_red"), visible && !payable}})
    if (engine::GameObject* object = glow.findIn(gameObject())) object->SetActive(on);
  // Without a glow the cost returns to its normal look, even when the card cannot be paid.
  showCostPayable(!visible || payable);
}

void CardUI::showCostPayable(bool payable) {
  // Writes only on a change. Since unpayable_ starts false, a face that was never unpayable keeps
  // the cost colour and orb mode of its template.
  if (unpayable_ == !payable) return;
  unpayable_ = !payable;
  if (engine::Text* cost = getUIText(Child("tex_cost").path()))
    cost->color = payable ? kCostColour : kUnpayableCostColour;
  if (engine::Image* orb = getUIImage(Child("img_cost").path()))
    orb->material.mode = payable ? engine::Material::Mode::Normal : engine::Material::Mode::Grey;
}

void CardUI::PlayDestoryEffect() {
  // This must come before the loop: it may set the cost orb back to Normal, which would undo the
  // orb's dissolve.
  showSelectEffect(false);
  engine::GameObject* embers = Child("destroyEffect").findIn(gameObject());
  // One start time for all graphics makes the whole face burn in step.
  const double now = engine::Time::time();
  for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>()) {
    if (embers && within(&graphic->gameObject(), *embers)) continue;
    graphic->material.mode = engine::Material::Mode::Dissolve;
    graphic->material.onEnableTime = now;
  }
  // the embers restart their own dissolve when they come on (UIShaderTimeStart)
  if (embers) embers->SetActive(true);
}

}  // namespace modules::battle
