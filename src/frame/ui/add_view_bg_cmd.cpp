/*
 * Puts a clear, pointer-catching Image on the view's own object, or does nothing once that object
 * is gone.
 */
#include "frame/ui/add_view_bg_cmd.h"

#include "platform/ui/image.h"

namespace kestrel::ui {

void AddViewBgCmd::execute() {
  engine::GameObject* go = view.get();
  if (!go) return;
  auto* image = go->AddComponent<engine::Image>();
  image->color = engine::Color::clear();
  image->raycastTarget = true;
}

}  // namespace kestrel::ui
