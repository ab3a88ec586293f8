#pragma once
// Makes the widgets, layout components and the box collider known to templates, with their fields
// under their member names. Call once at start-up.
namespace engine {

void registerUiComponents();

}  // namespace engine
