#pragma once
// The listeners of a widget event (a click, a new value). Listeners added in code capture their
// own context, so a copied widget (Instantiate) starts without any.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;
  // Identifies a listener for RemoveListener.
  using Token = std::uint64_t;

  Listeners() = default;
  Listeners(const Listeners&) {}
  Listeners& operator=(const Listeners&) = delete;

  Token AddListener(Listener listener) {
    entries_.push_back({++lastToken_, std::move(listener)});
    return lastToken_;
  }
  void RemoveListener(Token token) {
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  std::size_t listenerCount() const { return entries_.size(); }

  // Listeners added or removed by a listener take effect from the next call.
  void Invoke(Args... args) const {
    const std::vector<Entry> now = entries_;
    for (const Entry& e : now) e.listener(args...);
  }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };
  std::vector<Entry> entries_;
  Token lastToken_ = 0;
};

}  // namespace engine
