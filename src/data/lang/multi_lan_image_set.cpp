/*
 * Replaces the sprite of the object's Image, on Awake, with the one the interface resolver gives
 * for the same name.
 */
#include "data/lang/multi_lan_image_set.h"

#include <exception>
#include <string>

#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

void MultiLanImageSet::Awake() {
  const std::string where = "MultiLanImageSet on '" + gameObject().pathFrom(nullptr) + "': ";
  engine::Image* image = GetComponent<engine::Image>();
  if (!image || !image->sprite) {
    engine::Log::error(where + (image ? "the Image has no sprite to localise" : "the object has no Image"));
    return;
  }
  try {
    // The assignment happens only after the lookup has returned, so a throw leaves the template's
    // sprite in place.
    image->sprite = ModulesManager::uiResolver().sprite(image->sprite->name);
  } catch (const std::exception& e) {
    engine::Log::error(where + "keeps its sprite: " + e.what());
  }
}
