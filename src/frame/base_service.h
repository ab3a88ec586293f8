#pragma once
#include "frame/event_dispatcher.h"
#include "frame/owned_routines.h"

namespace kestrel::ui::basic {

// Base of every service (the logic object of a module). Services dispatch on the global dispatcher and
// run their routines under their own name on the app-wide runner.
class BaseService {
 public:
  kestrel::basic::EventDispatcher* dispatcher = &kestrel::basic::EventDispatcher::globalDispatcher();
  // The service's routines and delayed calls: they end with the service, and so with its module.
  kestrel::basic::OwnedRoutines routines;

  virtual ~BaseService() = default;
  virtual void init() {}
};

}  // namespace kestrel::ui::basic
