#pragma once
// A named scene object: active flag, parent, ordered children, a transform and components.
// Objects are owned by their parent (top-level objects by the stage); destruction takes effect at
// the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class Stage;

class GameObject : public Object {
 public:
  enum class Kind { World, Interface };  // plain transform or rect transform

  // A new object under `parent`, or at the top level of the current stage.
  static GameObject* create(std::string name, GameObject* parent = nullptr, Kind kind = Kind::World);

  std::string name;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // Moves the object under `parent` (top level when null) as its last child.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  Transform& transform() const { return *transform_; }
  RectTransform* rectTransform() const { return rect_; }

  template <class T>
  T* AddComponent() {
    auto c = std::make_shared<T>();
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // Adds a copy or a component made elsewhere (templates, Instantiate).
  Component* AddComponent(std::shared_ptr<Component> component) { return attach(std::move(component)); }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // The object at a child path below this one ("a/b/c"), or null.
  GameObject* Find(std::string_view path) const;
  // The path of this object below `ancestor` ("a/b/c"); the name alone when ancestor is not above it.
  std::string pathFrom(const GameObject* ancestor) const;

  // Calls the handlers registered under `message` by this object's components.
  void SendMessage(std::string_view message) const;

  Stage& stage() const { return *stage_; }

  ~GameObject() override;

 private:
  friend class Stage;
  friend class Component;
  friend GameObject* Instantiate(const GameObject& original, GameObject* parent);
  struct Private {};

 public:
  GameObject(Private, Stage& stage, std::string name, Kind kind);

 private:
  Component* attach(std::shared_ptr<Component> component);
  void propagateActivation(bool nowActive);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->collect(out, includeInactive);
  }
  std::vector<std::shared_ptr<GameObject>>& siblings() const;

  Stage* stage_;
  GameObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  RectTransform* rect_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

// Destroys the object (with its children) or the component at the end of this frame, or once
// `delay` seconds of game time have passed.
void Destroy(GameObject* object, double delay = 0);
void Destroy(Component* component, double delay = 0);

// A deep copy of `original` and its children under `parent` (top level when null). Components copy
// through Component::clone(); those that cannot be copied are left out.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
