/*
 * Turns language keys into text: the key is looked up in BaseData::LanguageBaseMap, the list of
 * the current language is chosen, and one variant is taken from it. The functions on records pass
 * a key field to getCurrentLan; card descriptions and speaker names also depend on state read
 * through sources(). Texts are not cached, so a changed language or counter shows at the next
 * call. A failed lookup gives an empty text or leaves the Text's content alone rather than
 * throwing.
 */
#include "data/multi_language_extensions.h"

#include <cstddef>
#include <exception>
#include <string_view>

#include "data/base_data.h"
#include "data/records/battle/achievement_base_vo.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Template texts naming this font keep it in every language.
constexpr std::string_view kBuiltInFont = "Arial";
// A dialogue side with this picture shows the run's role.
constexpr std::string_view kCurrentRole = "currentRole";

// Calling an empty std::function throws, so a source not yet installed is tested for and read as
// 0.
int valueOf(const std::function<int()>& source) { return source ? source() : 0; }

int currentLanID() { return valueOf(MultiLanguageExtensions::sources().lanID); }

// Returns a reference into the table's record; the copy is made when getCurrentLanArray returns it
// by value.
const std::optional<std::vector<std::string>>& currentList(const LanguageBaseVo& record) {
  switch (currentLanID()) {
    case 2:
      return record.enLanguage;
    case 1:
      return record.tcLanguage;
    default:
      return record.cnLanguage;
  }
}

// Variant `index` of the key's list (-1 = a random one); none, with an error, when there is no such variant.
std::optional<std::string> variantOf(const std::vector<std::string>& list, const std::string& id, int index) {
  const int count = static_cast<int>(list.size());
  // The upper bound is exclusive: three variants draw 0, 1 or 2. Only -1 draws, so a fixed index
  // leaves the global generator's sequence untouched.
  if (index == -1) index = engine::Random::Range(0, count);
  // Also rejects every index into an empty list, where count is 0, and negative ones such as -2.
  if (index < 0 || index >= count) {
    engine::Log::error("language key '" + id + "' has no variant " + std::to_string(index) + " (it has " +
                       std::to_string(count) + " in language " + std::to_string(currentLanID()) + ")");
    return std::nullopt;
  }
  return list[static_cast<std::size_t>(index)];
}

// A speaker's name key, or the run's role name when the side shows the run's role.
std::string speakerName(const DialogueBaseVo& dialogue, const std::string& picture, const std::string& nameKey,
                        std::string_view side) {
  if (picture != kCurrentRole) return MultiLanguageExtensions::getCurrentLan(nameKey);
  // With no role source installed this is 0, and the lookup below then decides whether such a role
  // exists.
  const int roleJobID = valueOf(MultiLanguageExtensions::sources().roleJobID);
  const auto role = BaseData::RoleBaseMap.find(roleJobID);
  if (role == BaseData::RoleBaseMap.end()) {
    engine::Log::error("dialogue " + std::to_string(dialogue.ID) + ": the " + std::string(side) +
                       " side shows the run's role, but there is no role " + std::to_string(roleJobID));
    return {};
  }
  return animalname_LAN(role->second);
}

}  // namespace

// Goes through the format once and never rescans inserted numbers. With args {5, 7, 0, 2},
// "{1}/{4}" becomes "7/{4}", since only the digits 0 to 3 name an argument.
std::string formatArguments(const std::string& format, const int (&args)[4]) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    // The length test comes before the two reads behind it, so a format ending in "{0" is copied
    // as written without reading past its end.
    const bool argument = format[i] == '{' && i + 2 < format.size() && format[i + 1] >= '0' && format[i + 1] <= '3' &&
                          format[i + 2] == '}';
    if (!argument) {
      out += format[i];
      continue;
    }
    out += std::to_string(args[format[i + 1] - '0']);
    // Skips the digit and the closing brace; the loop's own step passes the opening one.
    i += 2;
  }
  return out;
}

// One instance, built at the first call and handed out by mutable reference: assigning to its
// members is how the readers are installed.
LanguageSources& MultiLanguageExtensions::sources() {
  static LanguageSources sources;
  return sources;
}

std::optional<std::vector<std::string>> MultiLanguageExtensions::getCurrentLanArray(const std::string& id) {
  if (id.empty()) return std::nullopt;
  const auto record = BaseData::LanguageBaseMap.find(id);
  if (record == BaseData::LanguageBaseMap.end()) {
    engine::Log::error("Language表找不到ID:" + id);
    return std::nullopt;
  }
  return currentList(record->second);
}

std::string MultiLanguageExtensions::getCurrentLan(const std::string& id, int index) {
  if (id.empty()) return id;
  const auto list = getCurrentLanArray(id);
  // Either the key is missing, which getCurrentLanArray has logged, or the cell is empty, which
  // passes without a log entry here.
  if (!list) return {};
  return variantOf(*list, id, index).value_or(std::string());
}

void MultiLanguageExtensions::useLanguageFont(engine::Text& text, const std::string& forKey) {
  if (!text.font || text.font->name == kBuiltInFont) return;
  try {
    // If the lookup throws, the assignment never happens, so the text keeps its old font and the
    // caller can still set its content.
    text.font = ModulesManager::uiResolver().font(text.font->name);
  } catch (const std::exception& e) {
    engine::Log::error("text of language key '" + forKey + "' keeps its font: " + e.what());
  }
}

void MultiLanguageExtensions::setFontAndContent(engine::Text& text, const std::string& id, int index) {
  if (id.empty()) return;
  // Comes before the lookup, so the font may change even when the content then stays as it was.
  useLanguageFont(text, id);
  const auto list = getCurrentLanArray(id);
  if (!list) {
    // A missing key was already logged by getCurrentLanArray; this test keeps it from being
    // reported twice and leaves only the empty cell to report.
    if (BaseData::LanguageBaseMap.contains(id))
      engine::Log::error("language key '" + id + "' has no text in language " + std::to_string(currentLanID()));
    return;
  }
  if (auto variant = variantOf(*list, id, index)) text.text = std::move(*variant);
}

// A card absent from CardLevelIDMap counts as its own base card.
std::int32_t baseCardID(std::int32_t cardID) {
  const auto found = BaseData::CardLevelIDMap.find(cardID);
  return found != BaseData::CardLevelIDMap.end() ? found->second : cardID;
}

std::string name_LAN(const CardBaseVo& card) { return MultiLanguageExtensions::getCurrentLan(card.name); }
std::string name_LAN(const MonsterBaseVo& monster) { return MultiLanguageExtensions::getCurrentLan(monster.name); }
std::string name_LAN(const BuffBaseVo& buff) { return MultiLanguageExtensions::getCurrentLan(buff.name); }
std::string name_LAN(const DialogueBaseVo& dialogue) { return MultiLanguageExtensions::getCurrentLan(dialogue.name); }
std::string name_LAN(const AchievementBaseVo& achievement) {
  return MultiLanguageExtensions::getCurrentLan(achievement.name);
}

std::string dec_LAN(const CardBaseVo& card, int instUsedCountInBattle) {
  const LanguageSources& sources = MultiLanguageExtensions::sources();
  // The position in this array is the placeholder's number, so reordering the entries changes what
  // the descriptions say. cardKilledCount takes an argument and cannot go through valueOf, hence
  // its own test for an unset source.
  const int args[4] = {
      valueOf(sources.thisTurnHeroHurtCount),
      sources.cardKilledCount ? sources.cardKilledCount(baseCardID(card.ID)) : 0,
      instUsedCountInBattle,
      valueOf(sources.thisTurnUsedAttackCard),
  };
  return formatArguments(MultiLanguageExtensions::getCurrentLan(card.dec), args);
}

std::string desc_LAN(const RoleBaseVo& role) { return MultiLanguageExtensions::getCurrentLan(role.desc); }
std::string desc_LAN(const SettlementBaseVo& settlement) {
  return MultiLanguageExtensions::getCurrentLan(settlement.desc);
}
std::string desc_LAN(const BuffBaseVo& buff) { return MultiLanguageExtensions::getCurrentLan(buff.desc); }
std::string animalname_LAN(const RoleBaseVo& role) { return MultiLanguageExtensions::getCurrentLan(role.animalname); }
std::string unlockDesc_LAN(const RoleBaseVo& role) { return MultiLanguageExtensions::getCurrentLan(role.unlockDesc); }
std::string disposition_LAN(const InitialDispositionBaseVo& disposition) {
  return MultiLanguageExtensions::getCurrentLan(disposition.disposition);
}
std::string title_LAN(const SettlementBaseVo& settlement) {
  return MultiLanguageExtensions::getCurrentLan(settlement.title);
}
std::string createBuffTips_LAN(const BuffBaseVo& buff) {
  return MultiLanguageExtensions::getCurrentLan(buff.createBuffTips);
}
std::string removeBuffTips_LAN(const BuffBaseVo& buff) {
  return MultiLanguageExtensions::getCurrentLan(buff.removeBuffTips);
}
std::string limitTips_LAN(const BuffBaseVo& buff) { return MultiLanguageExtensions::getCurrentLan(buff.limitTips); }
std::string dialogue_LAN(const DialogueBaseVo& dialogue) {
  return MultiLanguageExtensions::getCurrentLan(dialogue.dialogue);
}
// An option with an empty key gives an empty text and logs nothing.
std::string option1_LAN(const DialogueBaseVo& dialogue) {
  return MultiLanguageExtensions::getCurrentLan(dialogue.option1);
}
std::string option2_LAN(const DialogueBaseVo& dialogue) {
  return MultiLanguageExtensions::getCurrentLan(dialogue.option2);
}
std::string option3_LAN(const DialogueBaseVo& dialogue) {
  return MultiLanguageExtensions::getCurrentLan(dialogue.option3);
}
std::string option4_LAN(const DialogueBaseVo& dialogue) {
  return MultiLanguageExtensions::getCurrentLan(dialogue.option4);
}
std::string leftName_LAN(const DialogueBaseVo& dialogue) {
  return speakerName(dialogue, dialogue.leftPicture, dialogue.leftName, "left");
}
std::string rigntName_LAN(const DialogueBaseVo& dialogue) {
  return speakerName(dialogue, dialogue.rigntPicture, dialogue.rigntName, "right");
}
// Each call with a usable list advances the global generator, so a second call may give another
// line and shifts later draws; keep the result if it is needed twice.
std::string randomDialogue_LAN_Random(const MagicBaseVo& magic) {
  return MultiLanguageExtensions::getCurrentLan(magic.randomDialogue, -1);
}
