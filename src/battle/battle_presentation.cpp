/*
 * Holds the single battle presentation, built at the first call and returned by each later one.
 */
#include "battle/battle_presentation.h"

namespace modules::battle {

BattlePresentation& battlePresentation() {
  static BattlePresentation presentation;
  return presentation;
}

}  // namespace modules::battle
