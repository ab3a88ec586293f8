/*
 * Loads the table file into the static maps. init() reads the bytes and initFromBytes() keeps them
 * in allDataBytes, where indexBlocks() notes the place of each block before the tables are read.
 * The table reads share that one stream and its position, so they run strictly one after another,
 * each beginning with seekTable(). Damage found on the way ends in fail(), which throws with the
 * file, table and byte.
 */
#include "data/base_data.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "data/table_checksums.h"
#include "frame/path_manager.h"

namespace {
constexpr std::size_t kHeaderSize = 64;     // length, name and record count of a block
// The count is the last four bytes of the header (60 + 4 = 64), so reading it leaves the stream at
// the first record.
constexpr std::size_t kRecordCountAt = 60;  // offset of the record count within the header
constexpr std::string_view kUrlPrefix = "file://";
}  // namespace

bool BaseData::isInit = false;
ByteArray BaseData::allDataBytes;
std::map<std::string, std::int32_t> BaseData::FilePosMap;

std::map<std::int32_t, std::vector<BattleMapBaseVo>> BaseData::BattleMapBaseMap;
std::map<std::int32_t, std::vector<LevelsBaseVo>> BaseData::LevelsBaseMap;
std::map<std::int32_t, std::vector<NpcLayoutBaseVo>> BaseData::NpcLayoutBaseMap;
OrderedTable<std::int32_t, MonsterBaseVo> BaseData::MonsterBaseMap;
OrderedTable<std::int32_t, RoleBaseVo> BaseData::RoleBaseMap;
OrderedTable<std::int32_t, CardBaseVo> BaseData::CardBaseMap;
std::map<std::int32_t, std::int32_t> BaseData::CardLevelIDMap;
std::map<std::int32_t, std::vector<DropBaseVo>> BaseData::DropBaseMap;
std::map<std::int32_t, std::vector<DropItemBaseVo>> BaseData::DropItemBaseMap;
std::map<std::int32_t, std::vector<DropGroupBaseVo>> BaseData::DropGroupBaseMap;
OrderedTable<std::int32_t, SkillBaseVo> BaseData::SkillBaseMap;
OrderedTable<std::int32_t, BuffBaseVo> BaseData::BuffBaseMap;
OrderedTable<std::int32_t, MagicBaseVo> BaseData::MagicBaseMap;
OrderedTable<std::int32_t, GlobalBaseVo> BaseData::GlobalBaseMap;
OrderedTable<std::int32_t, ShopBaseVo> BaseData::ShopBaseMap;
std::map<std::int32_t, std::vector<RandomEventBaseVo>> BaseData::RandomEventBaseMap;
OrderedTable<std::int32_t, DialogueBaseVo> BaseData::DialogueBaseMap;
OrderedTable<std::int32_t, EventEffectBaseVo> BaseData::EventEffectBaseMap;
OrderedTable<std::int32_t, SettlementBaseVo> BaseData::SettlementBaseMap;
OrderedTable<std::int32_t, InitialDispositionBaseVo> BaseData::InitialDispositionBaseMap;
OrderedTable<std::string, LanguageBaseVo> BaseData::LanguageBaseMap;

std::string BaseData::source_ = "data.tbl";
std::map<std::string, std::size_t> BaseData::blockEnd_;
// Filled when the CardBaseVo table is read and emptied again by deriveCardLevelIDs().
std::vector<std::pair<std::int32_t, std::int32_t>> BaseData::cardLevels_;

engine::Routine BaseData::init() {
  using kestrel::basic::PathManager;
  using kestrel::basic::ResPath;
  PathManager::res_url = "StreamingAssets";
  std::string path = PathManager::fullPath("data.tbl", ResPath::autoStreamOrPersistent, true).value();
  if (path.starts_with(kUrlPrefix)) path.erase(0, kUrlPrefix.size());

  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot open the table file");
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) throw std::runtime_error(path + ": cannot read the table file");
  co_await initFromBytes(std::move(bytes), std::move(path));
}

engine::Routine BaseData::initFromBytes(std::vector<std::uint8_t> bytes, std::string sourceName) {
  source_ = std::move(sourceName);
  // Must come before the next line, which moves the bytes away.
  const std::optional<TableFileDamage> damage = findChecksumDamage(bytes);
  allDataBytes = ByteArray(std::move(bytes));
  indexBlocks();
  // After the index, which names a broken block header more precisely than a checksum would.
  if (damage) fail(damage->table, damage->byte, damage->what);

  // An exception in one of these reads leaves isInit as it was. A map is replaced only once its
  // whole table has been read.
  co_await readMapList<std::int32_t, BattleMapBaseVo>(&BattleMapBaseVo::ID);
  co_await readMapList<std::int32_t, LevelsBaseVo>(&LevelsBaseVo::ID);
  co_await readMapList<std::int32_t, NpcLayoutBaseVo>(&NpcLayoutBaseVo::ID);
  co_await readMap<std::int32_t, MonsterBaseVo>();
  co_await readMap<std::int32_t, RoleBaseVo>();
  co_await readMap<std::int32_t, CardBaseVo>();
  co_await readMapList<std::int32_t, DropBaseVo>(&DropBaseVo::ID);
  co_await readMapList<std::int32_t, DropItemBaseVo>(&DropItemBaseVo::ID);
  co_await readMapList<std::int32_t, DropGroupBaseVo>(&DropGroupBaseVo::ID);
  co_await readMap<std::int32_t, SkillBaseVo>();
  co_await readMap<std::int32_t, BuffBaseVo>();
  co_await readMap<std::int32_t, MagicBaseVo>();
  co_await readMap<std::int32_t, GlobalBaseVo>();
  co_await readMap<std::int32_t, ShopBaseVo>();
  co_await readMapList<std::int32_t, RandomEventBaseVo>(&RandomEventBaseVo::ID);
  co_await readMap<std::int32_t, DialogueBaseVo>();
  co_await readMap<std::int32_t, EventEffectBaseVo>();
  co_await readMap<std::int32_t, SettlementBaseVo>();
  co_await readMap<std::int32_t, InitialDispositionBaseVo>();
  co_await readMap<std::string, LanguageBaseVo>();
  // Needs the links noted by the CardBaseVo read above.
  deriveCardLevelIDs();

  // A later load ends here, without the extra frame.
  if (isInit) co_return;
  isInit = true;
  co_await engine::NextFrame{};
}

void BaseData::indexBlocks() {
  FilePosMap.clear();
  blockEnd_.clear();
  const std::size_t fileLength = allDataBytes.length();
  // Stays at or below fileLength, because a block reaching further fails below; the unsigned
  // subtraction in the loop condition therefore cannot wrap.
  std::size_t blockAt = 0;
  // Up to 64 bytes after the last block are padding, too short for a block header.
  while (fileLength - blockAt > kHeaderSize) {
    allDataBytes.setPosition(blockAt);
    const std::int32_t recordBytes = allDataBytes.readInt();
    std::string name = allDataBytes.readString();
    // The length takes 4 bytes and the name's own length 2, which leaves 54 for the name: 4 + 2 +
    // 54 = 60, while a name of 55 bytes would run into the record count.
    if (allDataBytes.position() > blockAt + kRecordCountAt) {
      fail("?", blockAt,
           "a table name of " + std::to_string(name.size()) + " bytes does not fit the block header (damaged file)");
    }
    // Checked before the cast below, which would turn a negative length into a huge size.
    if (recordBytes < 0) fail(name, blockAt, "negative block length " + std::to_string(recordBytes));
    // The length excludes the header: a block at 0 with 100 record bytes ends at 164, where the
    // next one starts.
    const std::size_t blockEnd = blockAt + kHeaderSize + static_cast<std::size_t>(recordBytes);
    if (blockEnd > fileLength) {
      fail(name, blockAt,
           "block of " + std::to_string(recordBytes) + " record bytes runs past the end of the file at byte " +
               std::to_string(fileLength) + " (truncated file)");
    }
    // Should a name occur twice, the later block replaces the earlier one in both maps.
    FilePosMap[name] = static_cast<std::int32_t>(blockAt + kRecordCountAt);
    blockEnd_[name] = blockEnd;
    blockAt = blockEnd;
  }
}

std::size_t BaseData::seekTable(std::string_view name) {
  const std::string key(name);
  const auto found = FilePosMap.find(key);
  if (found == FilePosMap.end()) {
    // An empty table written last leaves exactly one 64-byte header after the indexed blocks, which
    // the index takes for padding: it is that table with no records, not a missing one.
    const std::size_t length = allDataBytes.length();
    if (length >= kHeaderSize) {
      // If the indexed blocks end at 1000 in a file of 1064 bytes, the 64 left over do not enter
      // the index loop, and tail is 1000.
      const std::size_t tail = length - kHeaderSize;
      allDataBytes.setPosition(tail);
      const std::int32_t recordBytes = allDataBytes.readInt();
      // The name directly follows the length in the header, so the two reads must keep this order.
      if (recordBytes == 0 && allDataBytes.readString() == key) {
        allDataBytes.setPosition(tail + kRecordCountAt);
        // The file's end is also this block's end: after the count is read the stream stands
        // exactly there, as checkBlockFilled() expects of a table with no records.
        return length;
      }
    }
    fail(name, allDataBytes.length(), "missing: the file has no block of that name before its end");
  }
  allDataBytes.setPosition(static_cast<std::size_t>(found->second));
  // Both maps are filled together, so a name found in one is present in the other.
  return blockEnd_.at(key);
}

void BaseData::failRecordOutside(std::string_view name, std::size_t recordAt, std::int32_t index, std::int32_t count,
                                 std::size_t blockEnd) {
  // The index counts from 0 and the message from 1: index 0 of 5 reads "record 1 of 5".
  const std::string record = "record " + std::to_string(index + 1) + " of " + std::to_string(count);
  // Starting at the end means the count promises more records than the block holds; otherwise the
  // record itself crosses the end.
  if (recordAt >= blockEnd) fail(name, recordAt, record + " starts at the block's end");
  fail(name, recordAt, record + " runs past the block's end at byte " + std::to_string(blockEnd));
}

// readRecords() has already refused a record that passes the end, so the position can only fall
// short here and the subtraction below cannot wrap. Records ending at 480 in a block ending at 500
// are reported as 20 bytes short.
void BaseData::checkBlockFilled(std::string_view name, std::size_t blockEnd) {
  const std::size_t recordsEnd = allDataBytes.position();
  if (recordsEnd == blockEnd) return;
  fail(name, recordsEnd,
       "the records end " + std::to_string(blockEnd - recordsEnd) + " bytes before the block's end at byte " +
           std::to_string(blockEnd));
}

void BaseData::failInvalidText(std::string_view name, std::size_t recordAt, const InvalidTextColumn& text) {
  // The first offset is the record's place in the file, the one in the message counts within the
  // text.
  fail(name, recordAt,
       "column '" + std::string(text.column) + "' is not valid UTF-8 at byte " + std::to_string(text.at) +
           " of its text");
}

void BaseData::deriveCardLevelIDs() {
  // In the card map's order, so that of the cards sharing a levelCard the last one wins.
  std::vector<std::pair<std::int32_t, std::int32_t>> cards = std::move(cardLevels_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next load.
  cardLevels_.clear();
  // Pairs compare by ID first, and IDs are unique because readMap() refuses duplicates, so this
  // yields the card map's order. A file already in ID order skips the sort.
  if (!std::is_sorted(cards.begin(), cards.end())) std::sort(cards.begin(), cards.end());
  std::map<std::int32_t, std::int32_t> levels;
  // Cards (1, 10) and (2, 10) leave 10 -> 2. The end hint affects only speed, making the insertion
  // cheap when levelCard values ascend.
  for (const auto& [id, levelCard] : cards) levels.insert_or_assign(levels.end(), levelCard, id);
  CardLevelIDMap = std::move(levels);
}

void BaseData::fail(std::string_view table, std::size_t byte, const std::string& what) {
  throw std::runtime_error(source_ + ": table " + std::string(table) + " at byte " + std::to_string(byte) + ": " +
                           what);
}
