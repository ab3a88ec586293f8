/*
 * Registers the localising components under their template names, each with a function that reads
 * its fields.
 */
#include "data/lang/register_language_components.h"

#include "data/lang/multi_lan_image_set.h"
#include "data/lang/multi_lan_set.h"
#include "platform/scene/component_registry.h"

void registerLanguageComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<MultiLanSet>("MultiLanSet", [](MultiLanSet& set, engine::FieldReader& r) {
    r.read("msgID", set.msgID);
    r.read("indexOfArray", set.indexOfArray);
  });
  // Nothing to read: the component starts from the sprite already on its object's Image.
  registry.add<MultiLanImageSet>("MultiLanImageSet", [](MultiLanImageSet&, engine::FieldReader&) {});
}
