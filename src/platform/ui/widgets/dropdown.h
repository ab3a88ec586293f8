#pragma once
// A choice among options. A click opens a list built from the template (an inactive child holding
// one item with a Toggle): one item per option, the current one switched on. Picking an item sets
// the value and closes the list; a click anywhere else closes it too. Texts are set through the
// callbacks, so the dropdown works with whatever draws text.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/widgets/listeners.h"
#include "platform/ui/widgets/selectable.h"

namespace engine {

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
 public:
  void remapReferences(const CloneMap& copies) override;
  struct OptionData {
    std::string text;
    std::string sprite;  // name of the option's picture, for views that show one
    friend bool operator==(const OptionData&, const OptionData&) = default;
  };

  // Sorting order of the open list (on the top layer); the click catcher behind it is one lower.
  static constexpr int kListSortingOrder = 30000;

  Ref<GameObject> listTemplate;
  Ref<Graphic> captionText;  // the text that shows the chosen option
  Ref<Graphic> itemText;     // the text of the template's item
  std::vector<OptionData> options;
  std::function<void(const std::string& text)> setCaption;
  std::function<void(Graphic& itemText, const std::string& text)> setItemText;
  Listeners<int> onValueChanged;

  int value() const { return value_; }
  // Clamped to the options; listeners hear only real changes.
  void setValue(int value) { set(value, true); }
  void SetValueWithoutNotify(int value) { set(value, false); }
  // Shows the current option's text in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(open_.list); }
  // The open list's object, or null while it is closed.
  GameObject* openList() const { return open_.list.get(); }

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  // Where the open list draws; its click catcher is one order lower on the same layer.
  struct ListSorting {
    std::string layer;
    int order;
  };
  virtual ListSorting listSorting() const { return {"UI_UP", kListSortingOrder}; }

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void set(int value, bool sendCallback);
  GameObject* buildList(GameObject& itemPattern);
  void addItem(GameObject& itemPattern, GameObject& content, int index);
  GameObject* buildBlocker();

  int value_ = 0;
  struct Open {
    Open() = default;
    Open(const Open&) {}  // a copy starts closed
    Open& operator=(const Open&) = delete;
    Ref<GameObject> list;
    Ref<GameObject> blocker;
  };
  Open open_;
};

// A drop-down whose open list draws just above the canvas it sits in (its order + 1000, on its layer)
// rather than above everything.
class DropdownEx : public Cloneable<DropdownEx, Dropdown> {
 public:
  static constexpr int kAboveCanvas = 1000;

 protected:
  ListSorting listSorting() const override;
};

}  // namespace engine
