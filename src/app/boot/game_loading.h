#pragma once
// The loading screen of the main scene: a turning spinner and the line
// "Game Loading " [progress "%"] step, followed by zero to three dots that change twice a second.
// When the boot fails it stops and shows why instead. While it turns, the app is loading: frames
// follow each other without waiting for the display.
#include <functional>
#include <string>

#include "frame/ui/view_children.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

// The spinner and the loading line, below the loading screen of the main scene.
inline constexpr std::string_view kGameLoadingPaths[] = {"img_loading", "txt_loading"};
inline constexpr kestrel::ui::ViewChildren kGameLoadingChildren{"GameLoading", "scenes.abd", "main", "GameLoading",
                                                                kGameLoadingPaths};

class GameLoading : public engine::Cloneable<GameLoading> {
 public:
  // Progress (0..1) of the current download, or none; set by the boot, never cleared.
  static std::function<float()> getProgress;
  // The current step, "(1/5)" .. "(5/5)"; empty at start.
  static std::string allStep;

  engine::Ref<engine::GameObject> img_loading;
  engine::Ref<engine::Text> txt_loading;

  // The line shown for the elapsed engine time, in seconds.
  static std::string loadingText(double time);
  // Stops the spinner and shows `message` in place of the loading line.
  void showFailure(const std::string& message);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool failed_ = false;
};
