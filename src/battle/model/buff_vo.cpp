/*
 * Picks one record for a buff and takes its icon, text and stacking rule from there, so the three
 * shown values agree.
 */
#include "battle/model/buff_vo.h"

#include "data/multi_language_extensions.h"

namespace modules::battle {

const BuffBaseVo* BuffVo::shownVo() const {
  return lastAddbaseVo && !lastAddbaseVo->icon.empty() ? lastAddbaseVo : baseVo;
}

const std::string& BuffVo::icon() const { return shownVo()->icon; }

std::string BuffVo::desc() const { return desc_LAN(*shownVo()); }

std::int32_t BuffVo::superposition() const { return shownVo()->superposition; }

}  // namespace modules::battle
