#pragma once
// Base of panels, views and many interface scripts: child lookups by path and activation helpers.
#include <string>
#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace kestrel::ui::basic {

class UIComponent : public engine::Component {
 public:
  virtual void SetActive(bool isActive) { gameObject().SetActive(isActive); }
  virtual void SetActive(std::string_view child, bool isActive);

  // The child at `uiName` (a path below this object), or null.
  engine::GameObject* getUIObject(std::string_view uiName) const { return gameObject().Find(uiName); }
  template <class T>
  T* getUIComponent(std::string_view uiName) const {
    engine::GameObject* child = getUIObject(uiName);
    return child ? child->GetComponent<T>() : nullptr;
  }
  // With includeChildren the first text in the child or below it; else the child's own text.
  engine::Text* getUIText(std::string_view uiName, bool includeChildren = false) const;
  engine::Image* getUIImage(std::string_view uiName) const { return getUIComponent<engine::Image>(uiName); }
  engine::Button* getUIButton(std::string_view uiName) const { return getUIComponent<engine::Button>(uiName); }
  // A new empty interface object stretched over `parent` (this object when null); returns its rect.
  engine::RectTransform* createEmptyChild(std::string childName, engine::GameObject* parent = nullptr);
};

}  // namespace kestrel::ui::basic
