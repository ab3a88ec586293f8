/*
 * Resolves a sprite by name and sets it on an object's image, keeping a failed lookup from
 * reaching the caller.
 */
#include "screens/shop/item_picture.h"

#include <exception>

#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/ui/image.h"

namespace modules::shop {

void showPicture(engine::GameObject& on, const std::string& sprite) {
  auto* image = on.GetComponent<engine::Image>();
  // An object without an image is passed over without a log entry.
  if (!image) return;
  try {
    image->sprite = ModulesManager::uiResolver().sprite(sprite);
  } catch (const std::exception& e) {
    engine::Log::error("picture of '" + on.name + "': " + e.what());
  }
}

}  // namespace modules::shop
