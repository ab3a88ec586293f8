/*
 * Finds children by path below the component's own object and switches, reads or creates them. A
 * missing child is passed over quietly: SetActive does nothing and getUIText returns null.
 */
#include "frame/ui/ui_component.h"

namespace kestrel::ui::basic {

void UIComponent::SetActive(std::string_view child, bool isActive) {
  if (engine::GameObject* go = getUIObject(child)) go->SetActive(isActive);
}

engine::Text* UIComponent::getUIText(std::string_view uiName, bool includeChildren) const {
  if (!includeChildren) return getUIComponent<engine::Text>(uiName);
  engine::GameObject* child = getUIObject(uiName);
  return child ? child->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::RectTransform* UIComponent::createEmptyChild(std::string childName, engine::GameObject* parent) {
  // The Interface kind supplies the RectTransform that is stretched and returned.
  auto* go = engine::GameObject::create(std::move(childName), parent ? parent : &gameObject(),
                                        engine::GameObject::Kind::Interface);
  go->rectTransform()->stretch();
  return go->rectTransform();
}

}  // namespace kestrel::ui::basic
