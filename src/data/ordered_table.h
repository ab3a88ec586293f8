#pragma once
// A table keyed by its records' IDs that also keeps the order in which its rows came. Lookups and
// plain iteration go by key, as in a std::map; the rules that walk a table in its own order (the
// shop's rows, the first role open from the start, the collection's lists, the cards an event may
// turn a card into) walk `inFileOrder()`, so that a file written out of key order plays as written.
// A row put in later (a test's or a tool's) joins the order at its end.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <cstddef>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedTable {
 public:
  using Rows = std::map<K, V>;
  using key_type = K;
  using mapped_type = V;
  using value_type = typename Rows::value_type;
  using size_type = typename Rows::size_type;
  using iterator = typename Rows::iterator;
  using const_iterator = typename Rows::const_iterator;

  OrderedTable() = default;
  // The rows in the order written.
  OrderedTable(std::initializer_list<value_type> rows) {
    for (const value_type& row : rows) insert(row);
  }
  // Rows read from a file, with their keys in the file's order (each key once).
  OrderedTable(Rows rows, std::vector<K> order) : rows_(std::move(rows)), order_(std::move(order)) {}

  iterator begin() { return rows_.begin(); }
  iterator end() { return rows_.end(); }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }
  size_type size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

  iterator find(const K& key) { return rows_.find(key); }
  const_iterator find(const K& key) const { return rows_.find(key); }
  V& at(const K& key) { return rows_.at(key); }
  const V& at(const K& key) const { return rows_.at(key); }
  bool contains(const K& key) const { return rows_.contains(key); }
  size_type count(const K& key) const { return rows_.count(key); }

  V& operator[](const K& key) { return try_emplace(key).first->second; }
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    return noted(rows_.try_emplace(key, std::forward<Args>(args)...));
  }
  template <class... Args>
  std::pair<iterator, bool> emplace(Args&&... args) {
    return noted(rows_.emplace(std::forward<Args>(args)...));
  }
  std::pair<iterator, bool> insert(const value_type& row) { return noted(rows_.insert(row)); }
  size_type erase(const K& key) {
    if (rows_.erase(key) == 0) return 0;
    order_.erase(std::find(order_.begin(), order_.end(), key));
    return 1;
  }
  void clear() {
    rows_.clear();
    order_.clear();
  }

  // The rows (key, record) in the order they came: the keys' order, each looked up as it is read.
  // A view of its own rather than std::views::transform, which clang 14 cannot compile against
  // this standard library (the fuzz build).
  class FileOrder {
   public:
    class iterator {
     public:
      using difference_type = std::ptrdiff_t;
      using value_type = OrderedTable::value_type;
      iterator() = default;
      iterator(const Rows* rows, typename std::vector<K>::const_iterator at) : rows_(rows), at_(at) {}
      const value_type& operator*() const { return *rows_->find(*at_); }
      iterator& operator++() {
        ++at_;
        return *this;
      }
      iterator operator++(int) { return {rows_, at_++}; }
      bool operator==(const iterator& other) const { return at_ == other.at_; }

     private:
      const Rows* rows_ = nullptr;
      typename std::vector<K>::const_iterator at_;
    };
    FileOrder(const Rows& rows, const std::vector<K>& order) : rows_(rows), order_(order) {}
    iterator begin() const { return {&rows_, order_.begin()}; }
    iterator end() const { return {&rows_, order_.end()}; }

   private:
    const Rows& rows_;
    const std::vector<K>& order_;
  };
  FileOrder inFileOrder() const { return {rows_, order_}; }
  const Rows& byKey() const { return rows_; }

 private:
  std::pair<iterator, bool> noted(std::pair<iterator, bool> placed) {
    if (placed.second) order_.push_back(placed.first->first);
    return placed;
  }

  Rows rows_;
  std::vector<K> order_;
};
