/*
 * Ties the event screen's visits to the logic: showing it with an event parameter starts that
 * event, and hiding it runs onClosed.
 */
#include "rewards/adventure_module.h"

#include <any>

#include "frame/module_enum.h"
#include "platform/log.h"

namespace modules::adventure {

void AdventureModule::init() {
  createModelAndService();
  RegPanel<AdventurePanel>();
  AdventureLogic* service = logic.get();
  visit_.listen(
      ModuleEnum::Adventure,
      [service](const kestrel::basic::Args& args) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // mistyped argument is logged as well.
        const std::int32_t* eventParam = args.empty() ? nullptr : std::any_cast<std::int32_t>(&args.front());
        if (!eventParam) {
          engine::Log::error("the event screen was shown without an event parameter");
          return;
        }
        service->startEvent(*eventParam);
      },
      [service] { service->onClosed(); });
}

}  // namespace modules::adventure
