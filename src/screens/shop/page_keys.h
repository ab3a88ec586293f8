#pragma once
// The keys of a screen made of pages (a welcome page, then the goods or the chests): the screen's
// root becomes an action scope, Back (Esc) presses the shown page's way out, and Confirm (Enter)
// with nothing focused presses the shown page's main button. Each press goes through the pointer's
// path, so a key does only what a click may do.
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets/button.h"

namespace modules::shop {

struct PageButtons {
  std::function<engine::GameObject*()> back;       // the shown page's exit
  std::function<engine::GameObject*()> confirm;    // its main button, or null
};

void bindPageKeys(engine::Component& owner, PageButtons buttons);

// Presses the object as the pointer would, when it is shown; false otherwise.
bool pressShown(engine::GameObject* button);

// A click on the button runs view.*act while the view lives; an object without a button fails
// naming it.
template <class View>
void onPress(View& view, engine::GameObject& button, void (View::*act)()) {
  auto* widget = button.GetComponent<engine::Button>();
  if (!widget) throw std::runtime_error("'" + view.gameObject().name + "' has no button '" + button.name + "'");
  widget->onClick.AddListener([self = engine::Ref<View>(&view), act] {
    if (self) (self.get()->*act)();
  });
}

}  // namespace modules::shop
