/*
 * Fills a top bar slot with a picture and a name, on whichever of the two targets the slot has.
 */
#include "screens/topbar/item_slot.h"

#include <exception>

#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "screens/topbar/slot_children.h"

namespace modules::topinfo {

namespace {
using Child = kestrel::ui::ViewChild<kDrugSlotChildren>;
}

void ItemSlot::showItem(const std::string& sprite, const CardBaseVo* record) {
  SetActive(true);
  engine::Image* icon = getUIImage(Child("icon").path());
  if (!icon) icon = GetComponent<engine::Image>();
  if (icon) {
    // A sprite that fails to resolve is logged with the slot's name and goes no further: the image
    // keeps its former sprite and the name below is still written.
    try {
      icon->sprite = ModulesManager::uiResolver().sprite(sprite);
    } catch (const std::exception& e) {
      engine::Log::error("slot '" + gameObject().name + "': " + e.what());
    }
  }
  if (engine::Text* name = getUIText(Child("txt_name").path())) name->text = record ? name_LAN(*record) : std::string();
}

}  // namespace modules::topinfo
