#include "asset_check.h"

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/table_compiler_dump.h"
#include "platform/pack/pack.h"

namespace assetcheck {

namespace {

namespace fs = std::filesystem;
using engine::AssetKind;

// What a column's names must be.
enum class Wanted {
  Template,
  Sprite,
  TemplateOrSprite,  // a body: its own template, or its picture on the battle pack's sprite view
  Sound,             // in one of kSoundPacks
};

// Where the sound layer looks for a clip (after the language pack, which holds none of the tables').
constexpr const char* kSoundPacks[] = {"uires.abd", "battle.abd"};

struct Column {
  const char* table;
  const char* column;
  const char* pack;  // where the game looks the name up; unused for sounds
  Wanted wanted;
};

// The columns of the tables that name assets. The battle draws its scene from battle.abd; cards,
// buffs, roles and event pages are pictures of the interface pack.
constexpr Column kColumns[] = {
    {"MonsterBaseVo", "resource", "battle.abd", Wanted::TemplateOrSprite},
    {"RoleBaseVo", "anmAvatar", "battle.abd", Wanted::Sprite},
    {"BattleMapBaseVo", "sceneBg", "battle.abd", Wanted::Sprite},
    {"BattleMapBaseVo", "sceneEffect", "battle.abd", Wanted::Template},
    {"BattleMapBaseVo", "soundBgm", "", Wanted::Sound},
    {"MagicBaseVo", "resource", "battle.abd", Wanted::Template},
    {"MagicBaseVo", "sound", "", Wanted::Sound},
    {"CardBaseVo", "icon", "uires.abd", Wanted::Sprite},
    {"CardBaseVo", "frame", "uires.abd", Wanted::Sprite},
    {"BuffBaseVo", "icon", "uires.abd", Wanted::Sprite},
    {"RoleBaseVo", "icon", "uires.abd", Wanted::Sprite},
    {"RoleBaseVo", "characterPicture", "uires.abd", Wanted::Sprite},
    {"RoleBaseVo", "avatar", "uires.abd", Wanted::Sprite},
    {"DialogueBaseVo", "picture", "uires.abd", Wanted::Sprite},
    {"DialogueBaseVo", "leftPicture", "uires.abd", Wanted::Sprite},
    {"DialogueBaseVo", "rigntPicture", "uires.abd", Wanted::Sprite},
    {"DialogueBaseVo", "sceneEffect", "uires.abd", Wanted::Template},
    {"DialogueBaseVo", "soundBgm", "", Wanted::Sound},
    {"DialogueBaseVo", "soundVoice", "", Wanted::Sound},
};

// A dialogue side showing "currentRole" shows the run's role, whose pictures the role table names.
constexpr const char* kCurrentRole = "currentRole";
// The battle pack's template that shows a body given only as a picture.
constexpr const char* kSpriteView = "npc";

class PackSet {
 public:
  explicit PackSet(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".abd")
        packs_[entry.path().filename().string()] = engine::Pack::open(entry.path().string());
  }

  // Null when the folder has no such pack.
  const engine::Pack* find(const std::string& name) const {
    const auto found = packs_.find(name);
    return found == packs_.end() ? nullptr : found->second.get();
  }

  bool hasSound(const std::string& name) const {
    for (const char* file : kSoundPacks)
      if (const engine::Pack* pack = find(file); pack && pack->has(name, AssetKind::Audio)) return true;
    return false;
  }

 private:
  std::map<std::string, std::shared_ptr<engine::Pack>> packs_;
};

// The problem with `name` for `column`, or empty when the packs hold it.
std::string problemWith(const std::string& name, const Column& column, const PackSet& packs) {
  if (column.wanted == Wanted::Sound)
    return packs.hasSound(name) ? "" : "neither uires.abd nor battle.abd has the sound '" + name + "'";
  const engine::Pack* pack = packs.find(column.pack);
  if (!pack) return std::string("there is no ") + column.pack + " to hold '" + name + "'";
  switch (column.wanted) {
    case Wanted::Template:
      return pack->has(name, AssetKind::Template) ? "" : std::string(column.pack) + " has no template '" + name + "'";
    case Wanted::Sprite:
      return pack->has(name, AssetKind::Sprite) ? "" : std::string(column.pack) + " has no sprite '" + name + "'";
    case Wanted::TemplateOrSprite:
      if (pack->has(name, AssetKind::Template)) return "";
      if (!pack->has(name, AssetKind::Sprite))
        return std::string(column.pack) + " has no template or sprite '" + name + "'";
      return pack->has(kSpriteView, AssetKind::Template) ? ""
                                                         : std::string(column.pack) + " has the sprite '" + name +
                                                               "' but no template '" + kSpriteView + "' to show it";
    case Wanted::Sound:
      break;
  }
  return "";
}

std::string idOf(const nlohmann::ordered_json& record) {
  const auto& id = record.value("ID", nlohmann::ordered_json());
  return id.is_string() ? id.get<std::string>() : id.dump();
}

void checkColumn(const nlohmann::ordered_json& tables, const Column& column, const PackSet& packs,
                 std::vector<std::string>& problems) {
  std::map<std::string, bool> seen;  // each name is looked up once; the first row naming it reports it
  for (const auto& record : tables.value(column.table, nlohmann::ordered_json::array())) {
    const auto value = record.find(column.column);
    if (value == record.end() || !value->is_string()) continue;
    const std::string name = value->get<std::string>();
    if (name.empty() || name == kCurrentRole || !seen.emplace(name, true).second) continue;
    const std::string problem = problemWith(name, column, packs);
    if (!problem.empty())
      problems.push_back(std::string(column.table) + " " + idOf(record) + ", column '" + column.column +
                         "': " + problem);
  }
}

// The map draws a node of kind T with the sprites "ico_zd_T", "ico_zd_T_gold" and "ico_zd_T_grey" of
// the node icon sheet, and lays its maps out with the parameters of "Level Layout Data".
void checkMapAssets(const nlohmann::ordered_json& tables, const PackSet& packs, std::vector<std::string>& problems) {
  constexpr const char* kPack = "uires.abd";
  const engine::Pack* pack = packs.find(kPack);
  if (!pack) {
    problems.push_back(std::string("there is no ") + kPack + " to hold the map's node icons");
    return;
  }
  if (!pack->has("Level Layout Data", AssetKind::Text))
    problems.push_back(std::string(kPack) + " has no text 'Level Layout Data' (the map's layout parameters)");
  std::map<std::int64_t, bool> seen;
  for (const auto& record : tables.value("LevelsBaseVo", nlohmann::ordered_json::array())) {
    const auto pairs = record.find("eventRnd");
    if (pairs == record.end() || !pairs->is_array()) continue;
    for (std::size_t i = 0; i < pairs->size(); i += 2) {
      if (!(*pairs)[i].is_number_integer()) continue;
      const std::int64_t kind = (*pairs)[i].get<std::int64_t>();
      if (!seen.emplace(kind, true).second) continue;
      for (const char* suffix : {"", "_gold", "_grey"}) {
        const std::string name = "ico_zd_" + std::to_string(kind) + suffix;
        if (!pack->has(name, AssetKind::Sprite))
          problems.push_back("LevelsBaseVo " + idOf(record) + ", column 'eventRnd': " + kPack +
                             " has no node icon '" + name + "' in the sheet zd_iconAtlas");
      }
    }
  }
}

}  // namespace

std::vector<std::string> checkStreamingAssets(const std::string& dirName) {
  const fs::path dir(dirName);
  std::vector<std::string> problems;
  try {
    const nlohmann::ordered_json tables = dumpTableFileAt((dir / "data.tbl").string());
    const PackSet packs(dir);
    for (const Column& column : kColumns) checkColumn(tables, column, packs, problems);
    checkMapAssets(tables, packs, problems);
  } catch (const std::exception& e) {
    problems.emplace_back(e.what());
  }
  return problems;
}

}  // namespace assetcheck
