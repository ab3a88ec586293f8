#pragma once
// The current language's text of a language key, and the localised texts of the table records.
// Every text the player reads is looked up by key here. The language setting, the run's role and
// the battle counters belong to modules above the data layer; they install readers of them as
// sources at start-up.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/text.h"

struct AchievementBaseVo;
struct BuffBaseVo;
struct CardBaseVo;
struct DialogueBaseVo;
struct InitialDispositionBaseVo;
struct MagicBaseVo;
struct MonsterBaseVo;
struct RoleBaseVo;
struct SettlementBaseVo;

// Readers of the state the texts depend on; an unset member reads as 0.
struct LanguageSources {
  std::function<int()> lanID;                               // the settings' language: 0 zh-CN, 1 zh-TW, 2 en
  std::function<int()> roleJobID;                           // the run's role, for "currentRole" dialogue sides
  std::function<int()> thisTurnHeroHurtCount;               // {0} of a card description
  std::function<int(std::int32_t cardID)> cardKilledCount;  // {1}: kills counted for the card's un-upgraded ID
  std::function<int()> thisTurnUsedAttackCard;              // {3}
};

class MultiLanguageExtensions {
 public:
  static LanguageSources& sources();
  // The variants of `id` in the current language: English for lanID 2, traditional Chinese for 1,
  // simplified Chinese for any other value. None for an empty id or an empty cell; a key missing
  // from the language table also logs "Language表找不到ID:" followed by the key.
  static std::optional<std::vector<std::string>> getCurrentLanArray(const std::string& id);
  // Variant `index` of `id` (-1 = one drawn from the global generator). An empty id is returned as
  // it is; a missing key or an empty cell gives the empty text, and so does an index beyond the
  // variants, with an error naming the key and the index.
  static std::string getCurrentLan(const std::string& id, int index = 0);
  // Gives `text` the current language pack's font of the same name (the built-in "Arial" stays);
  // a font the packs lack is logged with `forKey`, the key of the text it was to show.
  static void useLanguageFont(engine::Text& text, const std::string& forKey);
  // Gives `text` the current language pack's font of the same name (the built-in "Arial" stays),
  // then variant `index` of `id`. Nothing for an empty id; a missing key, an empty cell or an index
  // beyond the variants leaves the old content, with an error logged.
  static void setFontAndContent(engine::Text& text, const std::string& id, int index);
};

// The un-upgraded card's ID of a card: kills are counted per base card, whatever its level.
std::int32_t baseCardID(std::int32_t cardID);

// The records' texts in the current language (the first variant of each key unless said otherwise).
std::string name_LAN(const CardBaseVo& card);
std::string name_LAN(const MonsterBaseVo& monster);
std::string name_LAN(const BuffBaseVo& buff);
std::string name_LAN(const DialogueBaseVo& dialogue);
std::string name_LAN(const AchievementBaseVo& achievement);
// The card's description with {0} the hero's hurts this turn, {1} the kills made with the card's
// base card, {2} `instUsedCountInBattle` (how often this card instance was played in the fight; 0
// for a bare record) and {3} the attack cards played this turn. Other braces stay as they are.
std::string dec_LAN(const CardBaseVo& card, int instUsedCountInBattle = 0);
std::string desc_LAN(const RoleBaseVo& role);
std::string desc_LAN(const SettlementBaseVo& settlement);
std::string desc_LAN(const BuffBaseVo& buff);
std::string animalname_LAN(const RoleBaseVo& role);
std::string unlockDesc_LAN(const RoleBaseVo& role);
std::string disposition_LAN(const InitialDispositionBaseVo& disposition);
std::string title_LAN(const SettlementBaseVo& settlement);
std::string createBuffTips_LAN(const BuffBaseVo& buff);
std::string removeBuffTips_LAN(const BuffBaseVo& buff);
std::string limitTips_LAN(const BuffBaseVo& buff);
std::string dialogue_LAN(const DialogueBaseVo& dialogue);
std::string option1_LAN(const DialogueBaseVo& dialogue);
std::string option2_LAN(const DialogueBaseVo& dialogue);
std::string option3_LAN(const DialogueBaseVo& dialogue);
std::string option4_LAN(const DialogueBaseVo& dialogue);
// A speaker's name; a side whose picture is "currentRole" shows the run's role, so it is named
// by that role's `animalname`.
std::string leftName_LAN(const DialogueBaseVo& dialogue);
std::string rigntName_LAN(const DialogueBaseVo& dialogue);
// The format's {0}..{3} replaced by `args`; any other brace is kept as written.
std::string formatArguments(const std::string& format, const int (&args)[4]);
// One of a monster's lines, drawn from the global generator.
std::string randomDialogue_LAN_Random(const MagicBaseVo& magic);
