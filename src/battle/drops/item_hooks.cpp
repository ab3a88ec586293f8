/*
 * Holds the program's single set of hooks, built on first use.
 */
#include "battle/drops/item_hooks.h"

namespace modules::battle {

ItemHooks& ItemHooks::instance() {
  static ItemHooks hooks;
  return hooks;
}

}  // namespace modules::battle
