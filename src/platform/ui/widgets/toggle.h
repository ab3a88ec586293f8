#pragma once
// An on/off widget: a left click flips it, its graphic (a check mark) shows while it is on. In a
// ToggleGroup turning one on turns the others off.
#include "platform/ui/widgets/listeners.h"
#include "platform/ui/widgets/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
 public:
  void remapReferences(const CloneMap& copies) override;
  Ref<Graphic> graphic;    // enabled while on
  Ref<ToggleGroup> group;  // joined while this toggle is enabled; a change is seen at once by setIsOn
  Listeners<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Refused when it would leave a group that does not allow it with no toggle on.
  void setIsOn(bool on) { set(on, true); }
  void SetIsOnWithoutNotify(bool on) { set(on, false); }

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class ToggleGroup;
  void set(bool on, bool sendCallback);
  // The change itself, without asking the group.
  void apply(bool on, bool sendCallback);
  void showGraphic() const;
  // Leaves the group it was in and joins `group` when they differ.
  void joinGroup();

  bool isOn_ = true;
  struct Membership {
    Membership() = default;
    Membership(const Membership&) {}  // a copy joins on its own when enabled
    Membership& operator=(const Membership&) = delete;
    Ref<ToggleGroup> joined;
  };
  Membership membership_;
};

}  // namespace engine
