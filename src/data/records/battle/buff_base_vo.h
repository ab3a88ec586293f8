#pragma once
// A buff definition: when it acts, what it does, how long it lasts and how it stacks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/battle/buff_kinds.h"

struct BuffBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::string name;  // language key
  std::string desc;  // language key of a format text filled from the buff instance
  std::int32_t trigger = 0;
  std::int32_t triggerValue = 0;
  std::optional<std::vector<std::int32_t>> triggerValueExts;
  std::int32_t trigger2 = 0;  // a second trigger that also fires the buff
  std::int32_t paramType = 0;
  std::int32_t triggerCondition = 0;
  std::optional<std::vector<std::int32_t>> paramValue;
  std::int32_t target = 0;
  std::int32_t lastType = 0;
  std::int32_t lastTime = 0;  // turns; 0 = lasts
  std::int32_t countDownType = 0;
  std::int32_t marshalling = 0;    // buff group ID
  std::int32_t superposition = 0;  // stacking rule
  std::string icon;
  std::int32_t magicID = 0;
  std::int32_t dynamicParamsIndex = 0;
  std::string createBuffTips;   // language key floated when the buff is added
  std::string removeBuffTips;   // language key floated when it is removed
  std::string limitTips;        // language key shown when the buff forbids a card
  std::string replaceResource;  // body resource replacing a monster's look; empty = none

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("name", name);
    v("desc", desc);
    v("trigger", trigger);
    v("triggerValue", triggerValue);
    v("triggerValueExts", triggerValueExts);
    v("trigger2", trigger2);
    v("paramType", paramType);
    v("triggerCondition", triggerCondition);
    v("paramValue", paramValue);
    v("target", target);
    v("lastType", lastType);
    v("lastTime", lastTime);
    v("countDownType", countDownType);
    v("marshalling", marshalling);
    v("superposition", superposition);
    v("icon", icon);
    v("magicID", magicID);
    v("dynamicParamsIndex", dynamicParamsIndex);
    v("createBuffTips", createBuffTips);
    v("removeBuffTips", removeBuffTips);
    v("limitTips", limitTips);
    v("replaceResource", replaceResource);
  }

  void fromData(ByteArray& bytes) override;
};
