#pragma once
// The event screen: a dialogue of the event service as an event page (title, picture, text and up
// to three options) or as a story scene, following the service as it moves from dialogue to
// dialogue; the options' enabling comes from the service, and their effects' tips show under the
// pointer. By keys: the focus ring over the options, 1-3 press them, Enter presses the focused one
// and, in a story scene without options, goes on (as a click on the scene or its bubble does);
// Esc opens the pause menu. The deck dialog answers the event's remove, change and get choices.
#include <cstdint>
#include <limits>
#include <string_view>

#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "rewards/adventure_module.h"

namespace modules::battle {
class MyCardSelComponent;
}

namespace modules::adventure {

class StoryView;

inline constexpr std::string_view kAdventurePaths[] = {
    "bg",    "frame", "txt_title", "picFrame",  "img_story",    "txt_info",
    "btn_0", "btn_1", "btn_2",     "StoryView", "myCardSelView"};
inline constexpr kestrel::ui::ViewChildren kAdventureChildren{"AdventureView", "uires.abd", "AdventurePanel", "",
                                                              kAdventurePaths};
// The option button both forms share.
inline constexpr std::string_view kEventOptionPaths[] = {"txt", "key", "lock"};
inline constexpr kestrel::ui::ViewChildren kEventOptionChildren{"AdventureView", "uires.abd", "eventOption", "",
                                                                kEventOptionPaths};

class AdventureView : public engine::Cloneable<AdventureView, kestrel::ui::basic::BaseView<AdventureModule, AdventurePanel>> {
 public:
  using Child = kestrel::ui::ViewChild<kAdventureChildren>;
  static constexpr int kOptions = 3;
  static constexpr std::size_t kTalkBubble = 3;  // the service's option of a story scene's bubble
  static constexpr const char* kOptionSound = "sfx_event_option";
  static constexpr const char* kPageSound = "sfx_page_turn";

  // Clicks option 0..2 of the form on show, as its button would; a hidden or closed one is not.
  bool pressOption(int option);
  StoryView& story() const;
  battle::MyCardSelComponent& cardPicker() const;
  // Draws the service's dialogue now (each frame does when the service moved on).
  void refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::GameObject& child(Child path) const;
  // The option buttons of the form on show, and of the event page.
  engine::GameObject& option(int index) const;
  engine::GameObject& pageOption(int index) const;
  bool storyShown() const;
  void bindOption(engine::GameObject& button, int index);
  void showPage(const DialogueBaseVo& dialogue);
  void showOptions(const DialogueBaseVo& dialogue);
  // The story scene's way on when it offers no options.
  bool goOn();

  std::uint32_t drawn_ = std::numeric_limits<std::uint32_t>::max();
};

}  // namespace modules::adventure
