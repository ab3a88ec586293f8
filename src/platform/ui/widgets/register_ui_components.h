#pragma once
// Makes the widgets, layout components and the box collider known to templates, with their fields
// under their member names. Call once at start-up.
namespace engine {

void registerUiComponents();
// The small widgets screens put together from templates (toolkit_widget_loaders.cpp); called by
// registerUiComponents.
void registerToolkitWidgets();

}  // namespace engine
