/*
 * Looks the name up in the pack and turns the image on with the result; an empty name leaves the
 * old sprite in place, unseen.
 */
#include "uikit/change_sprite_by_name.h"

#include "frame/asset_bundle_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

void ChangeSpriteByName::setSprite(const std::string& name) {
  auto* image = GetComponent<engine::Image>();
  if (!image) return;
  if (name.empty()) {
    image->setEnabled(false);
    return;
  }
  image->sprite = kestrel::basic::AssetBundleManager::getSprite("uires.abd", name);
  image->setEnabled(true);
}
