/*
 * Ties each name a scene template may use to its C++ type; the reader callbacks are empty, so
 * these components take no fields from a template.
 */
#include "app/boot/register_boot_components.h"

#include "app/boot/boot_main.h"
#include "app/boot/empty_scene.h"
#include "app/boot/game_loading.h"
#include "platform/scene/component_registry.h"

void registerBootComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
  registry.add<EmptyScene>("EmptyScene", [](EmptyScene&, engine::FieldReader&) {});
  registry.add<Main>("Main", [](Main&, engine::FieldReader&) {});
  registry.add<GameLoading>("GameLoading", [](GameLoading&, engine::FieldReader&) {});
}
