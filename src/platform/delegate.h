#pragma once
// A callable with an identity. Listeners and restartable delayed actions must be found again to be
// removed or restarted, so each carries its target object and its method (or, for a closure, a tag
// chosen by the target). Two delegates are equal when target and method (or tag) are equal.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;

  // `target` may be of a class derived from the method's class.
  template <class T, class U>
    requires std::derived_from<U, T>
  static Delegate of(U* derived, R (T::*method)(A...)) {
    T* target = derived;
    Delegate d(identityOf(target), typeid(T), &method, sizeof(method));
    d.fn_ = [target, method](A... a) -> R { return (target->*method)(std::forward<A>(a)...); };
    return d;
  }

  template <class T, class U>
    requires std::derived_from<U, T>
  static Delegate of(const U* derived, R (T::*method)(A...) const) {
    const T* target = derived;
    Delegate d(identityOf(target), typeid(T), &method, sizeof(method));
    d.fn_ = [target, method](A... a) -> R { return (target->*method)(std::forward<A>(a)...); };
    return d;
  }

  // A closure owned by `target`; `tag` tells its closures apart.
  template <class T>
  static Delegate bind(const T* target, std::string_view tag, std::function<R(A...)> fn) {
    Delegate d(identityOf(target), typeid(void), nullptr, 0);
    d.tag_ = tag;
    d.fn_ = std::move(fn);
    return d;
  }

  R operator()(A... a) const { return fn_(std::forward<A>(a)...); }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  const void* target() const { return target_; }

  friend bool operator==(const Delegate& x, const Delegate& y) {
    return x.target_ == y.target_ && x.type_ == y.type_ && x.method_ == y.method_ && x.tag_ == y.tag_;
  }

  std::size_t hash() const {
    std::size_t h = std::hash<const void*>{}(target_);
    for (unsigned char c : method_) h = h * 131 + c;
    return h ^ std::hash<std::string>{}(tag_);
  }

  struct Hash {
    std::size_t operator()(const Delegate& d) const { return d.hash(); }
  };

 private:
  // Pointers to member functions are at most two words with g++; their bytes are the method's identity.
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  // The identity of a polymorphic target is its whole object, whichever base the method is on.
  template <class T>
  static const void* identityOf(const T* target) {
    if constexpr (std::is_polymorphic_v<T>)
      return dynamic_cast<const void*>(target);
    else
      return target;
  }

  Delegate(const void* target, const std::type_info& type, const void* method, std::size_t size)
      : target_(target), type_(type) {
    if (method) std::memcpy(method_.data(), method, size);
  }

  const void* target_ = nullptr;
  std::type_index type_ = typeid(void);
  MethodBytes method_{};
  std::string tag_;
  std::function<R(A...)> fn_;
};

}  // namespace engine
