#pragma once
// The game's tables: read once at start-up from the table file "data.tbl" into one static map per
// table, then read-only for the rest of the program. The file is a sequence of blocks, one per
// table, each a 64-byte header (record bytes D, table name, record count N at byte 60) followed by
// the N records; at most 64 bytes after the last block are ignored. Loading reads one table per
// frame so the loading screen keeps moving, and refuses a damaged or incomplete file as a whole:
// one error naming the file, the table and the byte where the damage was found. A file that ends
// with a checksum block (data/table_checksums.h) must match it, and every text must be UTF-8.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/byte_array.h"
#include "data/ordered_table.h"
#include "data/records/battle/buff_base_vo.h"
#include "data/records/battle/card_base_vo.h"
#include "data/records/battle/drop_base_vos.h"
#include "data/records/battle/initial_disposition_base_vo.h"
#include "data/records/battle/magic_base_vo.h"
#include "data/records/battle/monster_base_vo.h"
#include "data/records/battle/role_base_vo.h"
#include "data/records/battle/skill_base_vo.h"
#include "data/records/language_base_vo.h"
#include "data/records/world/battle_map_base_vo.h"
#include "data/records/world/dialogue_base_vo.h"
#include "data/records/world/event_effect_base_vo.h"
#include "data/records/world/global_base_vo.h"
#include "data/records/world/levels_base_vo.h"
#include "data/records/world/npc_layout_base_vo.h"
#include "data/records/world/random_event_base_vo.h"
#include "data/records/world/settlement_base_vo.h"
#include "data/records/world/shop_base_vo.h"
#include "data/utf8_text.h"
#include "platform/log.h"
#include "platform/routine.h"

// The block name and the map of the table of record class V (specialised below for each table).
template <class V>
struct TableOf;

class BaseData {
 public:
  static bool isInit;                                     // true once the first load has finished
  static ByteArray allDataBytes;                          // the whole table file, kept for the program's life
  static std::map<std::string, std::int32_t> FilePosMap;  // table name -> offset of its record count

  static std::map<std::int32_t, std::vector<BattleMapBaseVo>> BattleMapBaseMap;
  static std::map<std::int32_t, std::vector<LevelsBaseVo>> LevelsBaseMap;
  static std::map<std::int32_t, std::vector<NpcLayoutBaseVo>> NpcLayoutBaseMap;
  static OrderedTable<std::int32_t, MonsterBaseVo> MonsterBaseMap;
  static OrderedTable<std::int32_t, RoleBaseVo> RoleBaseMap;
  static OrderedTable<std::int32_t, CardBaseVo> CardBaseMap;
  static std::map<std::int32_t, std::int32_t> CardLevelIDMap;  // upgraded card ID -> the card it upgrades
  static std::map<std::int32_t, std::vector<DropBaseVo>> DropBaseMap;
  static std::map<std::int32_t, std::vector<DropItemBaseVo>> DropItemBaseMap;
  static std::map<std::int32_t, std::vector<DropGroupBaseVo>> DropGroupBaseMap;
  static OrderedTable<std::int32_t, SkillBaseVo> SkillBaseMap;
  static OrderedTable<std::int32_t, BuffBaseVo> BuffBaseMap;
  static OrderedTable<std::int32_t, MagicBaseVo> MagicBaseMap;
  static OrderedTable<std::int32_t, GlobalBaseVo> GlobalBaseMap;
  static OrderedTable<std::int32_t, ShopBaseVo> ShopBaseMap;
  static std::map<std::int32_t, std::vector<RandomEventBaseVo>> RandomEventBaseMap;
  static OrderedTable<std::int32_t, DialogueBaseVo> DialogueBaseMap;
  static OrderedTable<std::int32_t, EventEffectBaseVo> EventEffectBaseMap;
  static OrderedTable<std::int32_t, SettlementBaseVo> SettlementBaseMap;
  static OrderedTable<std::int32_t, InitialDispositionBaseVo> InitialDispositionBaseMap;
  static OrderedTable<std::string, LanguageBaseVo> LanguageBaseMap;

  // Loads "data.tbl" of the streaming assets folder. A file that cannot be read fails at once.
  static engine::Routine init();
  // Loads a table file held in memory; errors name it `sourceName`. Indexes the blocks, then reads
  // the twenty tables one per frame, derives CardLevelIDMap, and on the first load waits one more
  // frame after setting isInit.
  static engine::Routine initFromBytes(std::vector<std::uint8_t> bytes, std::string sourceName);

  // Reads the table of V into its map, keyed by the record's ID and keeping the file's order of
  // rows; a repeated ID fails.
  template <class K, class V>
  static engine::Routine readMap();
  // Reads the table of V grouped by `groupKey`, each group in file order, into `feildName` or, when
  // none, into the map of V.
  template <class K, class V>
  static engine::Routine readMapList(K V::*groupKey, std::map<K, std::vector<V>>* feildName = nullptr);

  // collection[id] for each id of idList, in order; an id missing from collection fails naming it.
  template <class T>
  static std::vector<T> getListFromIDs(const std::map<std::int32_t, T>& collection,
                                       const std::vector<std::int32_t>& idList);
  // Gives every missing key from start to end the value of the nearest lower present key; keys
  // below the first present one stay missing.
  template <class T>
  static void fillMap(std::map<std::int32_t, T>& map, std::int32_t start, std::int32_t end);

 private:
  // Reads the record count of the table `name`, then for each record calls place(byte of the
  // record, read): place makes the record where it keeps it, read(record) fills it from the file,
  // then place files it. Checks that the records fill exactly the table's block. Returns the count.
  template <class V, class Place>
  static std::int32_t readRecords(std::string_view name, Place place);
  // A map node holding a default record, to read a record into before its key is known.
  template <class K, class V>
  static typename std::map<K, V>::node_type emptyNode();
  // The element before which `key` goes into `map`, none when the map has it. Rows mostly come in
  // key order, so the end and then the place right after the `previous` insertion are tried first.
  template <class K, class V>
  static std::optional<typename std::map<K, V>::iterator> placeOfNewKey(std::map<K, V>& map,
                                                                        typename std::map<K, V>::iterator previous,
                                                                        const K& key);
  // Positions allDataBytes at the record count of `name`; returns the end of its block.
  static std::size_t seekTable(std::string_view name);
  static void indexBlocks();
  // A record `index` of `count` that starts at or runs past the block's end.
  [[noreturn]] static void failRecordOutside(std::string_view name, std::size_t recordAt, std::int32_t index,
                                             std::int32_t count, std::size_t blockEnd);
  static void checkBlockFilled(std::string_view name, std::size_t blockEnd);
  [[noreturn]] static void failInvalidText(std::string_view name, std::size_t recordAt, const InvalidTextColumn& text);
  // CardLevelIDMap from the cards' upgrade links noted by the card table's read.
  static void deriveCardLevelIDs();
  [[noreturn]] static void fail(std::string_view table, std::size_t byte, const std::string& what);

  template <class K>
  static std::string keyText(const K& key) {
    if constexpr (std::is_integral_v<K>) {
      return std::to_string(key);
    } else {
      return "'" + std::string(key) + "'";
    }
  }

  static std::string source_;                           // names the loaded file in errors
  static std::map<std::string, std::size_t> blockEnd_;  // table name -> end of its block
  // (ID, levelCard) of every card in CardBaseMap, in file order. Noted while the cards are read,
  // as walking the finished card map again costs more than the whole rest of deriving.
  static std::vector<std::pair<std::int32_t, std::int32_t>> cardLevels_;
};

// Each table: record class XBaseVo, block name "XBaseVo", map BaseData::XBaseMap.
#define CLOUDPEAK_TABLE(Base)                            \
  template <>                                            \
  struct TableOf<Base##Vo> {                             \
    static constexpr std::string_view name = #Base "Vo"; \
    static auto& map() { return BaseData::Base##Map; }   \
  };
CLOUDPEAK_TABLE(BattleMapBase)
CLOUDPEAK_TABLE(LevelsBase)
CLOUDPEAK_TABLE(NpcLayoutBase)
CLOUDPEAK_TABLE(MonsterBase)
CLOUDPEAK_TABLE(RoleBase)
CLOUDPEAK_TABLE(CardBase)
CLOUDPEAK_TABLE(DropBase)
CLOUDPEAK_TABLE(DropItemBase)
CLOUDPEAK_TABLE(DropGroupBase)
CLOUDPEAK_TABLE(SkillBase)
CLOUDPEAK_TABLE(BuffBase)
CLOUDPEAK_TABLE(MagicBase)
CLOUDPEAK_TABLE(GlobalBase)
CLOUDPEAK_TABLE(ShopBase)
CLOUDPEAK_TABLE(RandomEventBase)
CLOUDPEAK_TABLE(DialogueBase)
CLOUDPEAK_TABLE(EventEffectBase)
CLOUDPEAK_TABLE(SettlementBase)
CLOUDPEAK_TABLE(InitialDispositionBase)
CLOUDPEAK_TABLE(LanguageBase)
#undef CLOUDPEAK_TABLE

template <class V, class Place>
std::int32_t BaseData::readRecords(std::string_view name, Place place) {
  const std::size_t blockEnd = seekTable(name);
  const std::int32_t count = allDataBytes.readInt();
  for (std::int32_t i = 0; i < count; ++i) {
    const std::size_t recordAt = allDataBytes.position();
    if (recordAt >= blockEnd) [[unlikely]]
      failRecordOutside(name, recordAt, i, count, blockEnd);
    place(recordAt, [&](V& record) {
      try {
        record.fromData(allDataBytes);
      } catch (const std::exception& e) {
        fail(name, recordAt, e.what());
      }
      if (allDataBytes.position() > blockEnd) [[unlikely]]
        failRecordOutside(name, recordAt, i, count, blockEnd);
      if (const auto text = firstInvalidTextColumn(record)) [[unlikely]]
        failInvalidText(name, recordAt, *text);
    });
  }
  checkBlockFilled(name, blockEnd);
  return count;
}

template <class K, class V>
typename std::map<K, V>::node_type BaseData::emptyNode() {
  std::map<K, V> holder;
  holder.try_emplace(K{});
  return holder.extract(holder.begin());
}

template <class K, class V>
std::optional<typename std::map<K, V>::iterator> BaseData::placeOfNewKey(std::map<K, V>& map,
                                                                         typename std::map<K, V>::iterator previous,
                                                                         const K& key) {
  if (map.empty() || std::prev(map.end())->first < key) return map.end();
  // Here the last key is not below `key`, so a `previous` below it is not the last and has a next.
  if (previous != map.end() && previous->first < key) {
    const auto next = std::next(previous);
    if (key < next->first) return next;
  }
  const auto place = map.lower_bound(key);
  if (place != map.end() && place->first == key) return std::nullopt;
  return place;
}

template <class K, class V>
engine::Routine BaseData::readMap() {
  // Every table costs one frame, so the loading screen keeps moving.
  engine::Log::info(TableOf<V>::name);
  co_await engine::NextFrame{};
  std::map<K, V> map;
  std::vector<K> fileOrder;
  auto previous = map.end();
  std::vector<std::pair<std::int32_t, std::int32_t>> cardLevels;
  readRecords<V>(TableOf<V>::name, [&map, &fileOrder, &previous, &cardLevels](std::size_t recordAt, auto read) {
    // The record is read straight into its map node, which then takes the record's ID as its key.
    auto node = emptyNode<K, V>();
    read(node.mapped());
    const auto place = placeOfNewKey(map, previous, node.mapped().ID);
    if (!place) fail(TableOf<V>::name, recordAt, "duplicate key " + keyText(node.mapped().ID));
    if constexpr (std::is_same_v<V, CardBaseVo>) cardLevels.emplace_back(node.mapped().ID, node.mapped().levelCard);
    node.key() = node.mapped().ID;
    fileOrder.push_back(node.key());
    previous = map.insert(*place, std::move(node));
  });
  TableOf<V>::map() = OrderedTable<K, V>(std::move(map), std::move(fileOrder));
  if constexpr (std::is_same_v<V, CardBaseVo>) cardLevels_ = std::move(cardLevels);
}

template <class K, class V>
engine::Routine BaseData::readMapList(K V::*groupKey, std::map<K, std::vector<V>>* feildName) {
  engine::Log::info(TableOf<V>::name);
  co_await engine::NextFrame{};
  std::map<K, std::vector<V>> map;
  auto group = map.end();
  const std::int32_t count = readRecords<V>(TableOf<V>::name, [&map, &group, groupKey](std::size_t, auto read) {
    V record;
    read(record);
    // Rows of one group usually follow each other.
    if (group == map.end() || group->first != record.*groupKey) group = map.try_emplace(record.*groupKey).first;
    group->second.push_back(std::move(record));
  });
  if (count > 100) engine::Log::info("too long " + std::to_string(count));
  (feildName ? *feildName : TableOf<V>::map()) = std::move(map);
}

template <class T>
std::vector<T> BaseData::getListFromIDs(const std::map<std::int32_t, T>& collection,
                                        const std::vector<std::int32_t>& idList) {
  std::vector<T> list;
  list.reserve(idList.size());
  for (const std::int32_t id : idList) {
    const auto found = collection.find(id);
    if (found == collection.end()) throw std::out_of_range("getListFromIDs: no record with ID " + std::to_string(id));
    list.push_back(found->second);
  }
  return list;
}

template <class T>
void BaseData::fillMap(std::map<std::int32_t, T>& map, std::int32_t start, std::int32_t end) {
  std::optional<T> last;
  for (std::int64_t k = start; k <= end; ++k) {
    const auto key = static_cast<std::int32_t>(k);
    if (const auto found = map.find(key); found != map.end()) {
      last = found->second;
    } else if (last) {
      map.emplace(key, *last);
    }
  }
}
