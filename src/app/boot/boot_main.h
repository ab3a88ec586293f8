#pragma once
// The main scene's behaviour: loads the tables, the three resource packs, builds the interface root
// and the modules, and shows the start menu. A step that fails stops the boot: its error is logged
// and shown on the loading screen, and a headless game quits with status 1.
#include <memory>
#include <string>

#include "frame/global_coroutine.h"
#include "frame/ui/view_children.h"
#include "platform/routine.h"
#include "platform/scene/component.h"

// The interface root the boot finds in the game root template.
inline constexpr std::string_view kGameRootPaths[] = {"uiroot"};
inline constexpr kestrel::ui::ViewChildren kGameRootChildren{"Main", "gameroot.abd", "gameroot", "", kGameRootPaths};

class Main : public engine::Cloneable<Main> {
 public:
  Main() = default;
  Main(const Main&) {}  // a copy starts its own boot
  Main& operator=(const Main&) = delete;

  // The packs the game cannot start without, in loading order.
  static constexpr const char* kPacks[] = {"gameroot.abd", "uires.abd", "battle.abd"};

 protected:
  void Start() override;

 private:
  engine::Routine boot();
  static engine::Routine loadPack(std::string name);
  void buildRoot();
  engine::Routine showStartMenu();
  void fail(const std::string& message);

  std::unique_ptr<kestrel::basic::GlobalCoroutine> scheduler_;
};
