/*
 * Makes the card faces for a dialog's list and finds or attaches the DataGroup that binds cards to
 * them. The faces are made empty here; a card reaches them only when the list calls their CardUI.
 */
#include "screens/cards/card_face_grid.h"

#include <string>

#include "frame/modules_manager.h"
#include "platform/scene/template.h"
#include "screens/card_skill_tip_item.h"
#include "screens/cards/card_ui.h"
#include "uikit/data_group.h"
#include "uikit/scroll_view_content_drag.h"

namespace modules::battle {

void growCardFaces(engine::GameObject& grid, std::size_t count, float scale,
                   const std::function<void(engine::GameObject& face)>& dress) {
  engine::PackResolver resolver = ModulesManager::uiResolver();
  // Starts at the present child count, so a repeated call adds only what is lacking: with 3
  // children and a count of 5 it makes "card3" and "card4".
  for (std::size_t i = grid.children().size(); i < count; ++i) {
    engine::GameObject* face = engine::instantiateTemplate(CardUI::kTemplate, resolver, &grid);
    face->name = "card" + std::to_string(i);
    face->transform().setLocalScale({scale, scale, 1});
    face->AddComponent<CardUI>();
    // The face has its CardUI by now, but not yet its keyword tip and drag.
    if (dress) dress(*face);
    face->AddComponent<tipmanager::CardSkillTipItem>();
    face->AddComponent<ScrollViewContentDrag>();
  }
}

DataGroup& cardGrid(engine::GameObject& grid) {
  auto* group = grid.GetComponent<DataGroup>();
  return group ? *group : *grid.AddComponent<DataGroup>();
}

}  // namespace modules::battle
