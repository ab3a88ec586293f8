/*
 * Runs the one shared pass over each stage root in turn.
 */
#include "platform/ui/layout/layout_service.h"

namespace engine {

void LayoutService::layout() {
  for (const auto& root : stage_.roots()) pass_.run(*root);
}

}  // namespace engine
