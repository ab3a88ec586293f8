#pragma once
// The record of one dispatched event. Records travel as pointers to const records; objects whose
// identity matters (card instances, buffs, roles, scene objects) as std::shared_ptr.
#include <any>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "frame/event_names.h"

namespace kestrel::basic {

// An event's list payload. A braced list boxes each value once, where a list of std::any would box
// it twice: once for the list and once for the copy out of it.
class Args : public std::vector<std::any> {
 public:
  // One value of a braced list, referred to until it is moved (or copied) into its place.
  class Entry {
   public:
    template <class T>
      requires(!std::derived_from<std::remove_cvref_t<T>, std::vector<std::any>>)
    Entry(T&& value)  // NOLINT: implicit, the values of a braced list
        : value_(const_cast<void*>(static_cast<const void*>(std::addressof(value)))), place_(&placeInto<T>) {}

   private:
    friend class Args;
    template <class T>
    static void placeInto(std::vector<std::any>& list, void* value) {
      list.emplace_back(std::forward<T>(*static_cast<std::remove_reference_t<T>*>(value)));
    }
    void* value_;
    void (*place_)(std::vector<std::any>&, void*);
  };

  Args() = default;
  Args(std::vector<std::any> values) : std::vector<std::any>(std::move(values)) {}
  // One value for each element of [first, last), as a plain vector would take them.
  template <std::input_iterator I>
  Args(I first, I last) : std::vector<std::any>(first, last) {}
  Args(std::initializer_list<Entry> values) {
    reserve(values.size());
    for (const Entry& entry : values) entry.place_(*this, entry.value_);
  }
};

class EventData {
 public:
  std::string eventType;
  // The interned id of `eventType` as the dispatcher last saw it; checked against the text.
  EventId id = kNoEventId;
  int intVal = 0, intVal2 = 0, intVal3 = 0;
  std::string strVal, strVal2, strVal3;
  std::any objVal, objVal2, objVal3;
  Args aryVal;
  std::any returnVal;

  EventData() = default;
  EventData(std::string type, std::any val) : eventType(std::move(type)), objVal(std::move(val)) {}
  explicit EventData(int val) : intVal(val) {}
  explicit EventData(std::string val) : strVal(std::move(val)) {}
  explicit EventData(const char* val) : strVal(val) {}
  explicit EventData(Args val) : aryVal(std::move(val)) {}

  // A one-element list is also readable as `data`.
  const std::any& data() const { return objVal.has_value() || aryVal.size() != 1 ? objVal : aryVal.front(); }

  // Typed reads of the payload; a wrong type or a missing element names the event.
  template <class T>
  T dataAs() const {
    return cast<T>(data(), "data");
  }
  template <class T>
  T arg(std::size_t index) const {
    if (index >= aryVal.size())
      throw std::out_of_range("event " + eventType + ": no argument " + std::to_string(index));
    return cast<T>(aryVal[index], "argument " + std::to_string(index));
  }

 private:
  template <class T>
  T cast(const std::any& value, const std::string& what) const {
    if (const T* p = std::any_cast<T>(&value)) return *p;
    throw std::runtime_error("event " + eventType + ": " + what + " holds " + value.type().name() + ", not " +
                             typeid(T).name());
  }
};

}  // namespace kestrel::basic
