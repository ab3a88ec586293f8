/*
 * Shows a card's name and description in the common tip while the pointer is over the item, by
 * dispatching ShowCommTip on entry and running a hide command for the tip module on exit.
 * useParentEvent chooses one source of hover: either Start hooks the parent's listener, or the two
 * pointer handlers act for the item itself. The card is read from the item's data at each hover,
 * so an item bound to another card shows that one.
 */
#include "screens/cards/card_base_item.h"

#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "frame/tip_commands.h"
#include "platform/ui/widgets/ui_event_listener.h"
#include "screens/cards/card_ui.h"

namespace modules::battle {

void CardBaseItem::Start() {
  BaseItemRender::Start();
  engine::GameObject* parent = gameObject().parent();
  if (!useBaseTip || !useParentEvent || !parent) return;
  // The callback is stored on the parent's listener, not on this item, so it holds a Ref and does
  // nothing once the item is gone.
  engine::UIEventListener::Get(*parent).onHover = [self = engine::Ref<CardBaseItem>(this)](engine::GameObject&,
                                                                                           bool over) {
    if (!self) return;
    if (over)
      self->showTip();
    else
      hideTip();
  };
}

void CardBaseItem::OnPointerEnter(const engine::PointerEventData& pointer) {
  BaseItemRender::OnPointerEnter(pointer);
  if (useBaseTip && !useParentEvent) showTip();
}

void CardBaseItem::OnPointerExit(const engine::PointerEventData& pointer) {
  BaseItemRender::OnPointerExit(pointer);
  if (useBaseTip && !useParentEvent) hideTip();
}

void CardBaseItem::showTip() const {
  const ShownCard shown = ShownCard::of(data);
  if (!shown.card || shown.card->ID < 0) return;
  const int used = shown.instance ? shown.instance->instUsedCountInBattle : 0;
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(
      tipmanager::TipManagerEvent::ShowCommTip, kestrel::basic::Args{name_LAN(*shown.card), dec_LAN(*shown.card, used)});
}

// Hiding the tip layer's module hides its common tip; the layer itself stays.
void CardBaseItem::hideTip() { kestrel::ui::HideViewCmd(ModuleEnum::TipManager).execute(); }

}  // namespace modules::battle
