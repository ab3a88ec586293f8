#pragma once
// Base of the widgets the pointer works: whether it can be used, and the colour its target graphic
// shows for each state (normal, highlighted under the pointer, pressed, disabled). The state colour
// tints the graphic's own colour, faded over `fadeDuration` seconds of game time.
#include "platform/input/pointer_handlers.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/ui/renderable.h"

namespace engine {

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  void remapReferences(const CloneMap& copies) override;
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;  // 0: colours change at once

  // Usable: interactable, active and not under a CanvasGroup that turns interaction off.
  bool IsInteractable() const;
  State currentState() const;

  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Color stateColor(State state) const;
  // Starts fading towards the colour of the current state when it changed.
  void refresh();
  void applyTint(Color tint);

  // What the pointer did to this widget and how far its colour got; a copy starts untouched.
  struct Live {
    Live() = default;
    Live(const Live&) {}
    Live& operator=(const Live&) = delete;

    bool pointerInside = false;
    bool pointerDown = false;
    State shownState = State::Normal;
    Color tint{1, 1, 1, 1};
    Color fadeFrom{1, 1, 1, 1};
    double fadeStart = 0;
    bool fading = false;
    // The graphic's own colour: what it showed before the tint, or what others gave it since.
    Ref<Graphic> tinted;
    Color baseColor{1, 1, 1, 1};
    Color written{1, 1, 1, 1};
  };
  Live live_;
};

}  // namespace engine
