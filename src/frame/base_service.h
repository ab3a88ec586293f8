#pragma once
#include "frame/event_dispatcher.h"

namespace kestrel::ui::basic {

// Base of every service (the logic object of a module). Services dispatch on the global dispatcher.
class BaseService {
 public:
  kestrel::basic::EventDispatcher* dispatcher = &kestrel::basic::EventDispatcher::globalDispatcher();

  virtual ~BaseService() = default;
  virtual void init() {}
};

}  // namespace kestrel::ui::basic
