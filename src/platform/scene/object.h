#pragma once
// Base of scene objects and components, and the weak handle that reads as empty once its object
// was destroyed. Outside a call nothing keeps a raw pointer to a scene object: keep a Ref.
#include <cstdint>
#include <memory>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  Object& operator=(const Object&) = delete;

  bool isDestroyed() const { return destroyed_; }
  std::uint64_t instanceId() const { return id_; }

 protected:
  Object();
  // A copy is a new object: its own identity, not destroyed.
  Object(const Object&);
  void markDestroyed() { destroyed_ = true; }

 private:
  std::uint64_t id_;
  bool destroyed_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) {  // NOLINT: implicit, a handle stands for its object
    if (object) p_ = std::shared_ptr<T>(object->shared_from_this(), object);
  }

  T* get() const {
    auto s = p_.lock();
    return s && !s->isDestroyed() ? s.get() : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return !a.p_.owner_before(b.p_) && !b.p_.owner_before(a.p_); }

 private:
  std::weak_ptr<T> p_;
};

}  // namespace engine
