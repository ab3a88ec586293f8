#pragma once
// The base of a list item: shows one data entry and reports clicks, presses and hovers to the
// screen that owns the list. Subclasses (card faces, shop goods, slots) override updateData with
// their own drawing and call the base first (and say `using BaseItemRender::updateData;` to keep
// the redraw without an argument); a plain item only shows itself while it has an entry.
#include <any>
#include <functional>

#include "frame/ui/ui_component.h"
#include "platform/input/focusable.h"
#include "platform/input/pointer_handlers.h"

enum class ClickModeEnum { NONE = 0, CLICK = 1, TOGGLE = 2, PRESS = 3 };

class BaseItemRender : public engine::Cloneable<BaseItemRender, kestrel::ui::basic::UIComponent>,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IFocusTarget {
 public:
  // (item, value): the item's entry for select and render, a boxed bool for over.
  using ItemAction = std::function<void(BaseItemRender&, const std::any&)>;

  std::any data;  // empty: no entry
  int index = 0;
  bool isPressing = false;
  ClickModeEnum clickMode = ClickModeEnum::NONE;
  ItemAction overAction;
  ItemAction selectAction;
  ItemAction renderAction;

  BaseItemRender() = default;
  // The callbacks belong to the list that set them; a copy gets its own from its list.
  BaseItemRender(const BaseItemRender& other);

  // Stores the entry; with a render callback it draws it, else a plain item shows itself exactly
  // when the entry is present.
  virtual void updateData(const std::any& entry);
  void updateData() { updateData(data); }
  virtual void baseShowOrHide(const std::any& entry);

  // Takes the list's callbacks and click mode from `other` (a list's first item).
  void copyBehaviourFrom(const BaseItemRender& other);

  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnPointerClick(const engine::PointerEventData& data) override;
  // An item the player can press or click takes the keys' focus; Confirm presses it.
  bool takesFocus() const override { return clickMode != ClickModeEnum::NONE && selectAction; }

 protected:
  void Start() override;

 private:
  bool selects(ClickModeEnum mode) const { return selectAction && clickMode == mode; }
};
