// The language keys of record columns; the rule is declared with the reference checks.
#include <string>

#include "data/table_compiler_references.h"

namespace {

using Keys = std::vector<std::string>;

// The picture of a dialogue side that shows the run's own role and its name instead of the key's.
constexpr std::string_view kCurrentRole = "currentRole";
// A card's keyword tips are the texts of this prefix followed by each number of tipsCardDec.
constexpr std::string_view kCardTipPrefix = "card_skill_tip_";

// The text column `member` of V holds a language key; an empty one names none.
template <class V>
TableRule key(std::string_view column, std::string V::*member) {
  return refers<V, LanguageBaseVo>(column, "language key", [member](const V& record) {
    return (record.*member).empty() ? Keys{} : Keys{record.*member};
  });
}

// A speaker's name is shown only when its side's picture is not the run's own role.
TableRule speakerName(std::string_view column, std::string DialogueBaseVo::*name,
                      std::string DialogueBaseVo::*picture) {
  return refers<DialogueBaseVo, LanguageBaseVo>(column, "language key", [name, picture](const DialogueBaseVo& page) {
    return page.*picture == kCurrentRole || (page.*name).empty() ? Keys{} : Keys{page.*name};
  });
}

Keys cardTips(const CardBaseVo& card) {
  Keys keys;
  if (!card.tipsCardDec) return keys;
  for (const std::int32_t tip : *card.tipsCardDec) keys.push_back(std::string(kCardTipPrefix) + std::to_string(tip));
  return keys;
}

// Only the columns the game shows are checked; the fourth dialogue option never is.
const std::vector<TableRule>& languageKeyRules() {
  static const std::vector<TableRule> rules = {
      key("name", &CardBaseVo::name),
      key("dec", &CardBaseVo::dec),
      refers<CardBaseVo, LanguageBaseVo>("tipsCardDec", "language key", cardTips),
      key("name", &BuffBaseVo::name),
      key("desc", &BuffBaseVo::desc),
      key("createBuffTips", &BuffBaseVo::createBuffTips),
      key("removeBuffTips", &BuffBaseVo::removeBuffTips),
      key("limitTips", &BuffBaseVo::limitTips),
      key("name", &MonsterBaseVo::name),
      key("animalname", &RoleBaseVo::animalname),
      key("unlockDesc", &RoleBaseVo::unlockDesc),
      key("desc", &RoleBaseVo::desc),
      key("disposition", &InitialDispositionBaseVo::disposition),
      key("randomDialogue", &MagicBaseVo::randomDialogue),
      key("name", &DialogueBaseVo::name),
      speakerName("leftName", &DialogueBaseVo::leftName, &DialogueBaseVo::leftPicture),
      speakerName("rigntName", &DialogueBaseVo::rigntName, &DialogueBaseVo::rigntPicture),
      key("dialogue", &DialogueBaseVo::dialogue),
      key("option1", &DialogueBaseVo::option1),
      key("option2", &DialogueBaseVo::option2),
      key("option3", &DialogueBaseVo::option3),
      key("title", &SettlementBaseVo::title),
      key("desc", &SettlementBaseVo::desc),
  };
  return rules;
}

}  // namespace

void checkLanguageKeys(const SourceTables& tables, std::vector<std::string>& errors) {
  for (const TableRule& rule : languageKeyRules()) rule(tables, errors);
}
