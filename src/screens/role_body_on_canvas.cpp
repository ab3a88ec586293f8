#include "screens/role_body_on_canvas.h"

#include "battle_view/monster.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"

namespace modules {

namespace {

// Interface units per world unit: the screen canvas is scaled 0.01.
constexpr float kWorldToInterface = 100;

// The canvas that decides how the holder draws: the nearest one above that sorts by itself.
const engine::Canvas* decidingCanvas(const engine::GameObject& holder) {
  const engine::Canvas* outermost = nullptr;
  for (const engine::GameObject* at = &holder; at; at = at->parent())
    if (const auto* canvas = at->GetComponent<engine::Canvas>(); canvas && canvas->enabled()) {
      if (canvas->overrideSorting) return canvas;
      outermost = canvas;
    }
  return outermost;
}

}  // namespace

engine::GameObject* showRoleBodyOnCanvas(engine::GameObject& holder, const std::string& look, const std::string& who) {
  while (engine::GameObject* old = holder.child(0)) {
    old->SetParent(nullptr);  // gone at once, so that the new body is the holder's only child
    engine::Destroy(old);
  }
  engine::GameObject* body = battle::Monster::loadView(look, holder.transform(), false, who);
  if (!body) return nullptr;
  body->transform().setLocalScale({kWorldToInterface, kWorldToInterface, 1});
  if (const engine::Canvas* canvas = decidingCanvas(holder))
    for (engine::SpriteRenderer* sprite : body->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      sprite->sortingLayerName = canvas->sortingLayerName;
      sprite->sortingOrder = canvas->sortingOrder;
    }
  return body;
}

}  // namespace modules
