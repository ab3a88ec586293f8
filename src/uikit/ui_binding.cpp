#include "uikit/ui_binding.h"

void UIBinding::bind(engine::GameObject* followerObject, engine::GameObject* targetObject, engine::Vector2 at) {
  follower = followerObject;
  target = targetObject;
  offset = at;
  follow();
}

void UIBinding::follow() {
  engine::GameObject* shown = follower.get();
  if (!shown) return;
  const engine::GameObject* over = target.get();
  const bool visible = over && over->activeInHierarchy();
  shown->SetActive(visible);
  if (!visible) return;
  const engine::Vector3 world = over->transform().position();
  const engine::Vector3 from = shown->transform().position();
  // The offset is in the follower's own units: scale it by how large they are in the world.
  const engine::Vector3 scale = shown->transform().lossyScale();
  shown->transform().setPosition({world.x + offset.x * scale.x, world.y + offset.y * scale.y, from.z});
}
