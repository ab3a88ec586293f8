#pragma once
// Named values that effect templates hand to code: an ordered list of (key, value) pairs, looked
// up by key; a later pair with the same key wins, a missing key reads as the value type's empty
// value (0, "", a curve without keys).
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/scene/component.h"

template <class T>
struct ParamsValueType {
  std::string key;
  T value{};
};

template <class T>
class ParamsSetBase : public engine::Component {
 public:
  using Value = T;

  std::vector<ParamsValueType<T>> paramsMap;
  // Key -> position in paramsMap, built when the object wakes (or at the first look-up before).
  std::unordered_map<std::string, std::size_t> keyIndexDic;

  bool hasKey(std::string_view key) { return index().contains(std::string(key)); }
  T getValue(std::string_view key) {
    const auto& keys = index();
    const auto it = keys.find(std::string(key));
    return it == keys.end() ? T{} : paramsMap[it->second].value;
  }

 protected:
  ParamsSetBase() = default;
  ParamsSetBase(const ParamsSetBase&) = default;

  void Awake() override { index(); }

 private:
  const std::unordered_map<std::string, std::size_t>& index() {
    if (!indexed_) {
      keyIndexDic.clear();
      for (std::size_t i = 0; i < paramsMap.size(); ++i) keyIndexDic[paramsMap[i].key] = i;
      indexed_ = true;
    }
    return keyIndexDic;
  }

  bool indexed_ = false;
};

class ParamsSetFloat : public engine::Cloneable<ParamsSetFloat, ParamsSetBase<float>> {};
class ParamsSetInt : public engine::Cloneable<ParamsSetInt, ParamsSetBase<int>> {};
class ParamsSetString : public engine::Cloneable<ParamsSetString, ParamsSetBase<std::string>> {};
class ParamsSetAnimationCurve
    : public engine::Cloneable<ParamsSetAnimationCurve, ParamsSetBase<engine::AnimationCurve>> {};
