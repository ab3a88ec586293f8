#pragma once
// The story scene: a background, speakers standing left and right under their names, and the talk
// piling up in a column at the bottom, newest line lowest; or a talk bubble beside a speaker.
// A speaker keeps its figure from one dialogue to the next while its picture stays the same.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"

struct DialogueBaseVo;

namespace modules::adventure {

inline constexpr std::string_view kStoryPaths[] = {
    "bg",          "sceneEffect",          "roleLeft",           "roleLeft/txtName",    "roleLeft/txtName/txt",
    "roleRight",   "roleRight/txtName",    "roleRight/txtName/txt", "tipTalk",          "tipTalk/txtName",
    "tipTalk/txtInfo", "tipTalk/role",     "panInfos",           "panInfos/txtInfoMid", "panInfos/txtInfoLeft",
    "panInfos/txtInfoRight", "btn_0",      "btn_1",              "btn_2"};
inline constexpr kestrel::ui::ViewChildren kStoryChildren{"StoryView", "uires.abd", "storyView", "",
                                                          kStoryPaths};

class StoryView : public engine::Cloneable<StoryView, kestrel::ui::basic::BaseView<>> {
 public:
  using Child = kestrel::ui::ViewChild<kStoryChildren>;
  static constexpr const char* kCurrentRole = "currentRole";
  static constexpr float kLineSpacing = 12;
  static constexpr int kFigureOrderAbove = 1;  // figures draw over the scene's own canvas

  // Shows the scene and puts the dialogue on it: its background, speakers and line or bubble.
  void showDialogue(const DialogueBaseVo& dialogue);
  engine::GameObject& optionButton(int index) const;
  engine::GameObject& talkBubble() const { return child("tipTalk"); }
  engine::GameObject& background() const { return child("bg"); }
  // The lines said so far, oldest first.
  std::vector<engine::GameObject*> lines() const;
  // The speaker figure of a side (0 left, 1 right), or null.
  engine::GameObject* figure(int side) const { return figures_[static_cast<std::size_t>(side)].get(); }

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::GameObject& child(Child path) const;
  void reset();
  void showBackground(const DialogueBaseVo& dialogue);
  void showSpeaker(int side, const DialogueBaseVo& dialogue);
  void addLine(Child lineTemplate, const std::string& text);
  void showBubble(const DialogueBaseVo& dialogue);
  // A speaker's figure drawn over the scene on `layer` at `order`, placed by a [scale, x, y] list.
  static engine::GameObject* makeFigure(const std::string& picture, engine::GameObject& parent,
                                        const std::optional<std::vector<std::int32_t>>& position,
                                        const std::string& layer, int order);
  static engine::GameObject* buildFigure(const std::string& picture, engine::GameObject& parent);
  // The run's role's figure, for "currentRole".
  static std::string roleFigure();
  void stackLines();

  std::array<std::string, 2> pictures_;
  std::array<engine::Ref<engine::GameObject>, 2> figures_;
  engine::Ref<engine::GameObject> effect_;
};

}  // namespace modules::adventure
