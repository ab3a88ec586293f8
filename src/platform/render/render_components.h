#pragma once
// Registers the drawing components that templates may hold: "Image", "Text", "SpriteRenderer",
// "Camera", "Canvas", "CanvasGroup" and "RectMask". Field names are the members' names; enums are
// written by their value names.
namespace engine {

void registerRenderComponents();

}  // namespace engine
