/*
 * Builds and changes the tree of scene objects and passes activation down it. A parent's children_
 * list, or the stage's roots_ for top-level objects, holds the owning pointers, and siblings()
 * picks the right one. When SetActive() or SetParent() changes the effective active state,
 * propagateActivation() runs the component hooks from that object downward. Destroy() only queues
 * work on the stage, while Instantiate() copies a tree first, then redirects its references, then
 * activates it.
 */
#include "platform/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/stage.h"

namespace engine {

GameObject::GameObject(Private, Stage& stage, std::string n, Kind kind) : name(std::move(n)), stage_(&stage) {
  std::shared_ptr<Transform> t;
  if (kind == Kind::Interface) {
    auto r = std::make_shared<RectTransform>();
    rect_ = r.get();
    t = std::move(r);
  } else {
    t = std::make_shared<Transform>();
  }
  transform_ = t.get();
  t->owner_ = this;
  // The transform skips attach(), so it is not passed to the stage's track(), and it counts as
  // awoken from the start.
  t->awoken_ = true;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name, GameObject* parent, Kind kind) {
  Stage& stage = parent ? parent->stage() : Stage::current();
  auto object = std::make_shared<GameObject>(Private{}, stage, std::move(name), kind);
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    stage.roots_.push_back(std::move(object));
  }
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return !isDestroyed();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  // Hooks run only when the effective state flips: under an inactive parent both values are false,
  // so only the flag changes.
  if (activeInHierarchy() != was) propagateActivation(!was);
}

void GameObject::propagateActivation(bool nowActive) {
  const auto components = components_;  // hooks may add or destroy components
  for (const auto& c : components) {
    if (c->isDestroyed()) continue;
    if (nowActive) {
      c->runAwake();
      c->runEnable();
    } else {
      c->runDisable();
      c->StopAllCoroutines();  // an inactive object runs no routines
    }
  }
  const auto children = children_;
  // A child switched off itself was inactive before and stays so; a child that a hook moved
  // elsewhere is no longer this object's to notify.
  for (const auto& child : children)
    if (child->activeSelf_ && !child->isDestroyed() && child->parent_ == this) child->propagateActivation(nowActive);
}

std::vector<std::shared_ptr<GameObject>>& GameObject::siblings() const {
  return parent_ ? parent_->children_ : stage_->roots_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // A cycle would make walks up parent_ endless, so the new parent and its ancestors are checked
  // first.
  for (const GameObject* p = parent; p; p = p->parent_)
    if (p == this) throw std::logic_error("cannot make '" + name + "' a child of itself or of its own child");
  if (parent == parent_) return;
  const Vector3 world = transform_->position();
  const bool was = activeInHierarchy();
  // siblings() follows parent_, so it gives the old list here and the new one after parent_ is
  // set; self keeps the object alive in between.
  auto& from = siblings();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& s) { return s.get() == this; });
  std::shared_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  siblings().push_back(std::move(self));
  if (worldPositionStays) transform_->setPosition(world);
  if (activeInHierarchy() != was) propagateActivation(!was);
}

int GameObject::GetSiblingIndex() const {
  const auto& s = siblings();
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& s = siblings();
  const int from = GetSiblingIndex();
  auto self = std::move(s[from]);
  s.erase(s.begin() + from);
  // The index counts in the list without this object: moving A to 2 in A, B, C, D leaves B, C, D
  // and gives B, C, A, D. Negative or too large means last.
  const int to = index < 0 || index > static_cast<int>(s.size()) ? static_cast<int>(s.size()) : index;
  s.insert(s.begin() + to, std::move(self));
}

Component* GameObject::attach(std::shared_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(component);
  stage_->track(component);
  // On an inactive object the hooks wait until propagateActivation() reaches the component.
  if (activeInHierarchy()) {
    raw->runAwake();
    raw->runEnable();
  }
  return raw;
}

GameObject* GameObject::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const GameObject* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    // The first live match is final, with no backtracking: if two children are named "a" and only
    // the second has "b", "a/b" gives null.
    for (const auto& child : at->children_)
      if (child->name == part && !child->isDestroyed()) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::pathFrom(const GameObject* ancestor) const {
  std::string path = name;
  for (const GameObject* p = parent_; p && p != ancestor; p = p->parent_) path = p->name + "/" + path;
  return path;
}

void GameObject::SendMessage(std::string_view message) const {
  const auto components = components_;
  for (const auto& c : components) {
    if (c->isDestroyed()) continue;
    if (auto it = c->messages_.find(std::string(message)); it != c->messages_.end()) {
      // A copy, so the handler survives if it changes messages_ while running.
      auto handler = it->second;
      handler();
    }
  }
}

void Destroy(GameObject* object, double delay) {
  if (object) object->stage().queueDestroy(object->shared_from_this(), delay);
}

void Destroy(Component* component, double delay) {
  if (!component) return;
  // transform_ is a plain pointer that the object relies on for its whole life, so the transform
  // goes only with its object.
  if (component == &component->gameObject().transform())
    throw std::logic_error("the transform of '" + component->gameObject().name + "' cannot be destroyed alone");
  component->gameObject().stage().queueDestroy(component->shared_from_this(), delay);
}

namespace {
GameObject* copyTree(const GameObject& original, GameObject* parent, bool active, CloneMap& copies,
                     std::vector<Component*>& copied) {
  auto* copy = GameObject::create(original.name, parent,
                                  original.rectTransform() ? GameObject::Kind::Interface : GameObject::Kind::World);
  // Must come before components are added, as attach() would wake them at once on an active
  // object.
  copy->SetActive(active);
  copies.add(original, *copy);
  copy->transform().copyPlacement(original.transform());
  copies.add(original.transform(), copy->transform());
  for (const auto& c : original.components()) {
    if (c.get() == &original.transform() || c->isDestroyed()) continue;
    if (Component* made = copy->AddComponent(c->clone())) {
      copies.add(*c, *made);
      copied.push_back(made);
    }
  }
  for (const auto& child : original.children())
    if (!child->isDestroyed()) copyTree(*child, copy, child->activeSelf(), copies, copied);
  return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  // Built inactive, so that every copy is complete and points at its own parts before the first
  // Awake runs.
  CloneMap copies;
  std::vector<Component*> copied;
  GameObject* copy = copyTree(original, parent, false, copies, copied);
  // Runs after the whole tree is copied, because a reference may point to a part copied later.
  for (Component* c : copied) c->remapReferences(copies);
  copy->SetActive(original.activeSelf());
  return copy;
}

}  // namespace engine
