#pragma once
// A command carried by an object of a template: frame animations run them on entering and leaving
// a clip, and group commands run several in order.
#include "frame/commands.h"
#include "platform/scene/component.h"

class CommandComponent : public engine::Component, public kestrel::basic::ICommand {
 protected:
  CommandComponent() = default;
  CommandComponent(const CommandComponent&) = default;
};
