#pragma once
// The end of a run. A lost fight and the last chapter cleared both end it at once: the stored run
// is deleted (the progress record and the settings stay), so that leaving the game on the run-end
// screen cannot bring the run back, and "EVENT_RUN_OVER" tells the run-end screen the outcome. Leaving
// that screen, or restarting from the pause menu, takes the player back to the start menu.
#include "frame/event_data.h"

namespace modules::passport {

class RunEnd {
 public:
  RunEnd() = default;
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;
  ~RunEnd() { stop(); }

  // Hears lost fights and the map being shown after the last chapter.
  void listen();

  // Ends the stored run with this outcome; nothing when no run is stored.
  void endRun(bool victory);
  // Back to the start menu without a run: the progress record is stored, the screens of the run
  // close, the stored run is deleted and every module is reloaded from the store.
  void leave();
  // Back to the start menu keeping the stored run, for Continue to take up from its last finished
  // node: the progress record is stored, every module is reloaded from the store (so a node screen
  // that closes finishes nothing new) and the screens of the run close.
  void setRunAside();

 private:
  bool listening_ = false;

  void stop();
  // Reloads every module from the store, hides the run's screens and shows the start menu.
  void closeRunScreens();
  void onBattleFinish(kestrel::basic::EventData& e);
  void onShowView(kestrel::basic::EventData& e);
};

}  // namespace modules::passport
