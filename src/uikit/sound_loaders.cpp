/*
 * Fills the two sound components from template fields and registers both by name. Loading stores
 * just the clip's name; EffectSound looks it up when it first plays, so a wrong name shows up then
 * and not at load.
 */
#include "platform/scene/component_registry.h"
#include "uikit/effect_sound.h"
#include "uikit/ui_sound.h"
#include "uikit/uikit_loaders.h"

namespace {

using engine::FieldReader;

void loadEffectSound(EffectSound& c, FieldReader& r) {
  r.read("audio", c.audio.name);
  r.read("delay", c.delay);
}

void loadUISound(UISound& c, FieldReader& r) {
  using E = UISound::EventType;
  r.read("audio", c.audio.name);
  // Templates give the event as text, so a new enumerator needs an entry here before they can use
  // it.
  r.readEnum("eventType", c.eventType,
             {{"ON_CLICK", E::ON_CLICK},
              {"ON_ENABLE", E::ON_ENABLE},
              {"ON_DISABLE", E::ON_DISABLE},
              {"ON_POINT_ENTER", E::ON_POINT_ENTER}});
  r.read("bgSound", c.bgSound);
  r.read("isDefault", c.isDefault);
}

}  // namespace

void registerSoundComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<EffectSound>("EffectSound", loadEffectSound);
  registry.add<UISound>("UISound", loadUISound);
}
