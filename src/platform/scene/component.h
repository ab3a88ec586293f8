#pragma once
// A component: a piece of behaviour or data on a scene object, with the lifecycle hooks
//   Awake (created, once the object is first active), OnEnable, Start (before the first Update),
//   Update, LateUpdate, OnDisable, OnDestroy.
// Routines a component starts end when the component or its object is destroyed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/routine.h"
#include "platform/scene/object.h"
#include "platform/scheduler.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
class Component;

// What Instantiate copied: each original object and component inside the copied tree with its copy.
// References into the tree are pointed at the copies; references outside it stay as they are.
class CloneMap {
 public:
  void add(const Object& original, Object& copy) { copies_[&original] = &copy; }

  template <class T>
  void remap(Ref<T>& ref) const {
    T* target = ref.get();
    if (!target) return;
    if (auto it = copies_.find(static_cast<const Object*>(target)); it != copies_.end())
      ref = dynamic_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  RectTransform* rectTransform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  Routine StartCoroutine(Routine routine);
  void StopCoroutine(const Routine& routine);
  void StopAllCoroutines();

  // SendMessage(name) on the object calls the handler this component registered under that name.
  void onMessage(std::string name, std::function<void()> handler);

  // A copy of this component for Instantiate. Components that can be copied override it.
  virtual std::shared_ptr<Component> clone() const { return nullptr; }
  // After Instantiate: point the copy's references into the copied tree at the copies.
  virtual void remapReferences(const CloneMap&) {}

 protected:
  Component() = default;
  // Copies the settings, not the life: the copy is not yet awake and has no routines or handlers.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults note that the component has nothing to do each frame: once both have run, the
  // stage stops calling it (overrides never reach them, so they keep being called).
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Stage;

  void runAwake();
  void runEnable();
  void runDisable();
  void runDestroy();
  bool wantsUpdate() const { return awoken_ && enabledNow_ && !isDestroyed(); }
  bool idleEveryFrame() const { return started_ && noUpdate_ && noLateUpdate_; }

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledNow_ = false;  // OnEnable ran and OnDisable did not since
  bool started_ = false;
  bool noUpdate_ = false;      // Update is the default: nothing to do
  bool noLateUpdate_ = false;  // LateUpdate is the default
  Scheduler::OwnerId routineOwner_ = Scheduler::kNoOwner;
  std::unordered_map<std::string, std::function<void()>> messages_;
};

// A component that copies itself with its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  std::shared_ptr<Component> clone() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
