/*
 * Shows one buff as a sprite with a number and drives the common tip through the global
 * dispatcher. `updateData` stores the entry, and the drawing and the tip read it back through
 * `buff()`, which decides whether there is anything to show. Each tip is sent with the icon's
 * identity, so a hide request by instance can name this icon's tip.
 */
#include "screens/battle/buff_icon_item.h"

#include <exception>

#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "frame/tip_commands.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace modules::battle {

namespace {

constexpr const char* kNumber = "txtNum";

int nextIdentity() {
  static int last = 0;
  return ++last;
}

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

}  // namespace

BuffIconItem::BuffIconItem() : identity_(nextIdentity()) {}

// The copy starts unshown and unhovered with a fresh identity, so its hide requests do not name
// the original's tip.
BuffIconItem::BuffIconItem(const BuffIconItem& other) : Cloneable(other), side(other.side), identity_(nextIdentity()) {}

std::shared_ptr<BuffVo> BuffIconItem::buff() const {
  const auto* held = std::any_cast<std::shared_ptr<BuffVo>>(&data);
  return held && *held && (*held)->baseVo && !(*held)->icon().empty() ? *held : nullptr;
}

void BuffIconItem::updateData(const std::any& entry) {
  data = entry;
  const std::shared_ptr<BuffVo> shown = buff();
  if (!shown) {
    hide();
    return;
  }
  SetActive(true);
  shown_ = true;
  // A sprite that fails to load is logged, and the icon still gets its number and tip.
  if (engine::Image* icon = GetComponent<engine::Image>()) {
    try {
      icon->sprite = ModulesManager::uiResolver().sprite(shown->icon());
    } catch (const std::exception& e) {
      engine::Log::error("buff " + std::to_string(shown->baseVo->ID) + " on '" + gameObject().name + "': " + e.what());
    }
  }
  if (engine::Text* number = getUIText(kNumber)) number->text = numberOf(*shown, side);
  // The pointer may already rest on the icon when its buff changes, with no new enter event to
  // come, so the tip is sent again with the new values.
  if (hovered_) showTip();
}

// An icon that goes (its view closes with it) while its tip shows takes the tip with it.
void BuffIconItem::OnDisable() {
  if (shown_) events().DispatchEvent(tipmanager::TipManagerEvent::HideCommTipForInstance, identity_);
}

void BuffIconItem::hide() {
  if (shown_) events().DispatchEvent(tipmanager::TipManagerEvent::HideCommTipForInstance, identity_);
  // Cleared before the deactivation below, so that `OnDisable` does not send the hide request a
  // second time.
  shown_ = false;
  hovered_ = false;
  SetActive(false);
}

std::string BuffIconItem::numberOf(const BuffVo& buff, Side side) {
  const int superposition = buff.superposition();
  if (side == Side::Monster) {
    if (superposition == 1) return std::to_string(buff.leftCount);
    return buff.leftTime == 0 ? std::string() : std::to_string(buff.leftTime);
  }
  switch (superposition) {
    case 1:
      return std::to_string(buff.leftCount);
    case 2:
      return std::to_string(buff.leftTime);
    case 3:
      // The stored count leaves out the first firing: 0 extra times shows "1".
      return std::to_string(buff.executeExtraTimes + 1);
    default:
      return {};
  }
}

std::string BuffIconItem::tipTextOf(const BuffVo& buff) {
  // With an amount of 5, 2 turns left and no extra firings, {0} becomes 5, {1} 2, {2} 1 and {3} 0.
  const int args[4] = {buff.leftCount, buff.leftTime, buff.executeExtraTimes + 1, 0};
  return formatArguments(buff.desc(), args);
}

void BuffIconItem::showTip() const {
  const std::shared_ptr<BuffVo> shown = buff();
  if (!shown) return;
  events().DispatchEvent(tipmanager::TipManagerEvent::ShowCommTip,
                         kestrel::basic::Args{name_LAN(*shown->shownVo()), tipTextOf(*shown), identity_});
}

void BuffIconItem::OnPointerEnter(const engine::PointerEventData& pointer) {
  BaseItemRender::OnPointerEnter(pointer);
  hovered_ = true;
  showTip();
}

void BuffIconItem::OnPointerExit(const engine::PointerEventData& pointer) {
  BaseItemRender::OnPointerExit(pointer);
  hovered_ = false;
  // Leaving hides the tip module's view as a whole, unlike `hide`, which names this icon's
  // identity.
  kestrel::ui::HideViewCmd(ModuleEnum::TipManager).execute();
}

}  // namespace modules::battle
