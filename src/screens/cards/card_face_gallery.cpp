/*
 * Builds a sheet of card faces: an upper row with one face for each kind and quality that the card
 * table can supply, and six special cases below it. A face reads the player's obtained cards while
 * it is filled, so the code first marks all cards obtained, takes one ID out just before that
 * card's face is made, and puts the saved set back at the end. The order of these steps decides
 * which face is veiled.
 */
#include "screens/cards/card_face_gallery.h"

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/scene/template.h"
#include "run/passport_module.h"
#include "screens/cards/card_ui.h"

namespace modules::battle {

namespace {

constexpr float kHandScale = 0.5f, kMagnified = 0.65f;
constexpr float kStep = 170;  // between faces at hand scale

// Gives the first entry in file order that is a CARD, has initialCard 1 and passes `pick`, or null
// when there is none.
const CardBaseVo* firstCard(const std::function<bool(const CardBaseVo&)>& pick) {
  for (const auto& [id, card] : BaseData::CardBaseMap.inFileOrder())
    if (card.itemType == CardItemType::CARD && card.initialCard == 1 && pick(card)) return &card;
  return nullptr;
}

CardUI& addFace(engine::GameObject& row, const std::any& entry, float x, float y, float scale) {
  engine::PackResolver resolver = ModulesManager::uiResolver();
  engine::GameObject* face = engine::instantiateTemplate(CardUI::kTemplate, resolver, &row);
  // The new face is already among the row's children here, so the count minus one is its own
  // index: the first is "face0".
  face->name = "face" + std::to_string(row.children().size() - 1);
  face->rectTransform()->anchoredPosition = {x, y};
  face->transform().setLocalScale({scale, scale, 1});
  auto* ui = face->AddComponent<CardUI>();
  ui->updateData(entry);
  return *ui;
}

}  // namespace

engine::GameObject& showCardFaceGallery(engine::GameObject& parent) {
  auto* row = engine::GameObject::create("cardFaces", &parent, engine::GameObject::Kind::Interface);
  engine::RectTransform& rect = *row->rectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  auto& obtained = ModulesManager::passport->model->gotCards;
  const auto obtainedBefore = obtained;
  std::vector<const CardBaseVo*> kinds;
  const CardBaseVo* longest = nullptr;
  for (const auto& [id, card] : BaseData::CardBaseMap.inFileOrder()) {
    obtained.insert(id);
    // The strict comparison keeps the earlier of two equally long descriptions.
    if (card.itemType == CardItemType::CARD && (!longest || dec_LAN(card).size() > dec_LAN(*longest).size()))
      longest = &card;
  }
  for (int kind = CardKind::ATTACK; kind <= CardKind::CURSE; ++kind)
    for (int quality = 1; quality <= 3; ++quality)
      if (const CardBaseVo* card = firstCard([=](const CardBaseVo& c) { return c.kind == kind && c.quality == quality; }))
        kinds.push_back(card);
  // Centres the row on x = 0. Nine faces, for example, give left = -170 * 8 / 2 = -680, and the
  // last one stands at +680.
  const float left = -kStep * static_cast<float>(kinds.size() - 1) / 2;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    addFace(*row, kinds[i], left + kStep * static_cast<float>(i), 300, kHandScale);
  const CardBaseVo* unknown = firstCard([](const CardBaseVo& c) { return c.kind == CardKind::ABILITY; });
  const CardBaseVo* allEnergy = firstCard([](const CardBaseVo& c) { return c.cost == CardUI::kXCost; });
  const CardBaseVo* free = firstCard([](const CardBaseVo& c) { return c.cost == 0; });
  const CardBaseVo* dear = firstCard([](const CardBaseVo& c) { return c.cost >= 2; });
  if (!unknown || !allEnergy || !free || !dear || !longest)
    throw std::runtime_error("card face gallery: the card table lacks a card of a kind it shows");
  // From here on this card counts as not obtained, so its face is filled with the veil. The faces
  // made above are not filled again and keep their look.
  obtained.erase(unknown->ID);
  addFace(*row, unknown, -510, -150, kHandScale);
  addFace(*row, allEnergy, -340, -150, kHandScale);
  // no fight is on, so the hero has no energy: the free card glows green, the dear one red
  addFace(*row, CardInstVo::create(*free), -170, -150, kHandScale).showSelectEffect(true);
  // An instance is needed for the red glow: showSelectEffect takes a bare record as payable.
  addFace(*row, CardInstVo::create(*dear), 0, -150, kHandScale).showSelectEffect(true);
  addFace(*row, longest, 210, -150, kMagnified);
  addFace(*row, longest, 560, -150, 1);
  // The faces have taken their look already, so putting the saved set back does not change them.
  obtained = obtainedBefore;
  return *row;
}

}  // namespace modules::battle
