#pragma once
// The card face: fills a "SkillCard" face from a card instance, a card record or a card ID, wherever
// a card is shown (hand, piles, choices, loot, shop, rest site, collection, tips). The face keeps its
// card in the item's data.
#include <any>
#include <memory>

#include "battle/model/card_inst_vo.h"
#include "screens/cards/card_face_children.h"
#include "uikit/base_item_render.h"

namespace modules::battle {

// What a face or a card item holds: the card and, for a card in a fight, its instance.
struct ShownCard {
  const CardBaseVo* card = nullptr;  // null: nothing that names a card
  std::shared_ptr<const CardInstVo> instance;

  // An instance (std::shared_ptr<CardInstVo>), a record (const CardBaseVo*, or an elixir slot's
  // std::shared_ptr<const CardBaseVo>) or a boxed card ID (int) looked up in the card table.
  static ShownCard of(const std::any& entry);
};

class CardUI : public engine::Cloneable<CardUI, BaseItemRender> {
 public:
  using Child = kestrel::ui::ViewChild<kCardFaceChildren>;
  static constexpr const char* kTemplate = "SkillCard";
  static constexpr int kXCost = 999;  // a record's cost that spends all energy, shown as "X"

  // Stores the entry and fills the face; with no card in it the face hides itself.
  void updateData(const std::any& entry) override;
  using BaseItemRender::updateData;
  // In the hand: the green glow when the hero has the energy for the card, the red one when not;
  // neither when not visible. A card that cannot be paid also shows its cost red on a grey orb.
  void showSelectEffect(bool visible);
  bool showsUnpayable() const { return unpayable_; }
  // The face burns away: every picture and text of it dissolves from now, with embers over it.
  void PlayDestoryEffect();

 protected:
  void Awake() override;

 private:
  // The sprite of that name from the interface pack onto the child's image; a missing sprite is
  // logged with the card and leaves the image as it was.
  void setSprite(Child child, const std::string& sprite, const CardBaseVo& card) const;
  void fillTexts(const ShownCard& shown) const;
  // A card the player never obtained shows its veil, hides its cost and text and greys its pictures.
  void showObtained(const CardBaseVo& card) const;
  void showCostPayable(bool payable);

  bool unpayable_ = false;
};

}  // namespace modules::battle
