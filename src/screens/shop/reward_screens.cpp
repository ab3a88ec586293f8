/*
 * Makes the treasure and shop screens available in two separate steps. One registers the component
 * types under the names templates use, so that a template's objects can carry them. The other
 * stores the view makers, which create a view on the panel's root object and set it up when
 * called.
 */
#include "screens/shop/reward_screens.h"

#include "platform/scene/component_registry.h"
#include "screens/shop/card_backs.h"
#include "screens/shop/card_turn_anim.h"
#include "screens/shop/shop_card_item.h"
#include "screens/shop/shop_view.h"
#include "screens/shop/treasure_item.h"
#include "screens/shop/treasure_view.h"

namespace modules::shop {

void registerRewardScreenComponents() {
  using engine::FieldReader;
  auto& registry = engine::ComponentRegistry::instance();
  // Their entries and callbacks come from the lists that hold them.
  registry.add<treasure::TreasureItem>("TreasureItem", [](treasure::TreasureItem&, FieldReader&) {});
  registry.add<ShopCardItem>("ShopCardItem", [](ShopCardItem&, FieldReader&) {});
  registry.add<treasure::CardTurnAnim>("CardTurnAnim", [](treasure::CardTurnAnim&, FieldReader&) {});
  // The sprites are the only field read from a template here; their order there decides which
  // number CardBacks::back gives each.
  registry.add<treasure::CardBacks>(
      "CardBacks", [](treasure::CardBacks& c, FieldReader& r) { r.readSprites("sprites", c.sprites); });
}

void showRewardScreens() {
  treasure::TreasurePanel::viewMaker() = [](treasure::TreasurePanel& panel) -> treasure::TreasurePanel::View* {
    auto* view = panel.createView<treasure::TreasureView>(panel.gameObject());
    // setUp runs before the panel gets the view, so its children are connected by then.
    view->setUp();
    return view;
  };
  ShopPanel::viewMaker() = [](ShopPanel& panel) -> ShopPanel::View* {
    auto* view = panel.createView<ShopView>(panel.gameObject());
    view->setUp();
    return view;
  };
}

}  // namespace modules::shop
