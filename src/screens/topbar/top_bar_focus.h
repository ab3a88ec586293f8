#pragma once
// Lets the keys reach the top bar: its buttons and filled elixir slots join the focus of the screen
// under it (the topmost action scope that is a screen panel drawn below the bar), whichever screen
// that is now. Dialogs and menus drawn above the bar keep their focus to themselves.
#include "platform/input/action_scope.h"
#include "platform/scene/component.h"

namespace modules::topinfo {

class TopBarFocus : public engine::Cloneable<TopBarFocus> {
 protected:
  void Update() override;

 private:
  engine::Ref<engine::ActionScope> joined_;

  bool standsUnder(const engine::GameObject& screen) const;
};

}  // namespace modules::topinfo
