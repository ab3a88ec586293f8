#pragma once
// Lays a fully transparent picture over a view that catches the pointer, so that clicks do not pass
// through to what lies behind it.
#include "frame/commands.h"
#include "platform/scene/game_object.h"

namespace kestrel::ui {

class AddViewBgCmd : public kestrel::basic::ICommand {
 public:
  engine::Ref<engine::GameObject> view;
  explicit AddViewBgCmd(engine::GameObject& view) : view(&view) {}
  void execute() override;
};

}  // namespace kestrel::ui
