/*
 * Puts the event screen's three component types into the engine's registry, each under the name
 * that templates use, with a reader that copies template fields into the new component; the talk
 * line alone has a field to copy.
 */
#include "screens/event/register_event_components.h"

#include "platform/scene/component_registry.h"
#include "screens/event/adventure_view.h"
#include "screens/event/story_view.h"
#include "screens/event/talk_info_auto_size.h"

namespace modules::adventure {

void registerEventComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // They draw what the event service shows.
  registry.add<AdventureView>("AdventureView", [](AdventureView&, engine::FieldReader&) {});
  registry.add<StoryView>("StoryView", [](StoryView&, engine::FieldReader&) {});
  registry.add<TalkInfoAutoSize>("TalkInfoAutoSize", [](TalkInfoAutoSize& c, engine::FieldReader& r) {
    r.read("sizeAlignRight", c.sizeAlignRight);
  });
}

}  // namespace modules::adventure
