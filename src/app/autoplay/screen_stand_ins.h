#pragma once
// What the screens of a run do by themselves, for a game without those screens (their templates
// are not in the packs yet, so showing them headless only logs that the template is missing): the
// map lays itself out when shown; the battle screen announces its panel ("InitPanel<id>"), which
// the fight waits for, marks the decided fight, shows the loot after a win and closes when the fight
// is left; the hand and pile views answer card choices with the first cards they may take.
#include "frame/event_data.h"

namespace app::autoplay {

class ScreenStandIns {
 public:
  ScreenStandIns();
  ~ScreenStandIns();
  ScreenStandIns(const ScreenStandIns&) = delete;
  ScreenStandIns& operator=(const ScreenStandIns&) = delete;

 private:
  void onShow(kestrel::basic::EventData& e);
  void onFightDecided(kestrel::basic::EventData& e);
  void onExitBattle(kestrel::basic::EventData& e);
  void onHandChoice(kestrel::basic::EventData& e);
  void onPileChoice(kestrel::basic::EventData& e);
};

}  // namespace app::autoplay
