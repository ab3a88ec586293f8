#pragma once
// The pile viewer: the cards of a pile (or of the run's deck) in a scrolling grid of card faces
// under a title saying which pile it is. It only shows; Esc, its close button or a click beside it
// closes it. Each face grows under the pointer and explains its keywords beside it.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/model/battle_model.h"
#include "frame/ui/ui_component.h"
#include "frame/ui/view_children.h"

namespace modules::battle {

inline constexpr std::string_view kCardDrawViewPaths[] = {"frame/title", "frame/txtInfo", "frame/scroll",
                                                          "frame/scroll/grid", "btn_back", "mask"};
inline constexpr kestrel::ui::ViewChildren kCardDrawViewChildren{"CardDrawView", "uires.abd", "CardDrawView", "",
                                                                 kCardDrawViewPaths};

class CardDrawView : public engine::Cloneable<CardDrawView, kestrel::ui::basic::UIComponent> {
 public:
  using Child = kestrel::ui::ViewChild<kCardDrawViewChildren>;
  static constexpr const char* kTemplate = "CardDrawView";
  // The title tags: the draw pile, the discard pile, the consumed pile and the run's deck.
  static constexpr const char* kDrawPile = "cp";
  static constexpr const char* kDiscardPile = "qp";
  static constexpr const char* kConsumedPile = "xh";
  static constexpr const char* kDeck = "kz";
  static constexpr float kFaceScale = 0.75f;

  // The viewer built from its template under `parent`, hidden; a template that lacks it fails
  // naming the template.
  static CardDrawView& create(engine::GameObject& parent);

  // Shows the pile with the title and line of `tag`, the first card at the top left.
  void ShowWithData(const CardList& cards, std::string_view tag);
  void ShowWithData(const std::vector<std::int32_t>& cardIDs, std::string_view tag);
  void hide() { gameObject().SetActive(false); }

 protected:
  void Awake() override;

 private:
  void showEntries(const std::vector<std::any>& entries, std::string_view tag);
  engine::GameObject& child(Child path) const;
  void addFace(engine::GameObject& grid, const std::any& entry, std::size_t index) const;
};

}  // namespace modules::battle
