// The player's preferences survive restarts and crashes, and a damaged file never stops the game.
#include "platform/player_prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/log.h"
#include "platform/user_data_path.h"

using engine::PlayerPrefs;
using engine::PrefsStore;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class PrefsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "cloudpeak-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A second connection, to look at the file the way a later run of the game would.
class RawDatabase {
 public:
  explicit RawDatabase(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  }
  ~RawDatabase() { sqlite3_close(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // The first column of the first row ("" when there is none), or SQLite's error message.
  std::string query(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    const int rc = sqlite3_step(statement);
    std::string result;
    if (rc == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    else if (rc != SQLITE_DONE)
      result = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    return result;
  }

 private:
  sqlite3* db_ = nullptr;
};

// ---- Values and the Save contract ----

using Value = std::variant<int, std::string>;
struct Entry {
  std::string key;
  Value value;
};

std::vector<Entry> typedEntries() {
  using namespace std::string_literals;
  // clang-format off
  return {
      {"music_volume", 7},
      {"coldest_start", INT_MIN},
      {"most_gold", INT_MAX},
      {"language", "zh-Hans"s},
      {"seed_as_text", "42"s},  // digits stay text
      {"empty_name", ""s},
      {"quote'); DROP TABLE prefs; --", "it's \"quoted\""s},  // data, never SQL
      {"nul\0inside"s, "a\0b"s},
      {"角色", "云游子"s},
  };
  // clang-format on
}

constexpr int kNoInt = 123456789;
const std::string kNoText = "<none>";

void put(PrefsStore& store, const Entry& entry) {
  if (const int* number = std::get_if<int>(&entry.value))
    store.SetInt(entry.key, *number);
  else
    store.SetString(entry.key, std::get<std::string>(entry.value));
}

// The value reads back with its own type; a read as the other type gets the default.
void expectHolds(const PrefsStore& store, const Entry& entry) {
  SCOPED_TRACE(entry.key);
  EXPECT_TRUE(store.HasKey(entry.key));
  if (const int* number = std::get_if<int>(&entry.value)) {
    EXPECT_EQ(store.GetInt(entry.key, kNoInt), *number);
    EXPECT_EQ(store.GetString(entry.key, kNoText), kNoText);
  } else {
    EXPECT_EQ(store.GetString(entry.key, kNoText), std::get<std::string>(entry.value));
    EXPECT_EQ(store.GetInt(entry.key, kNoInt), kNoInt);
  }
}

using PlayerPrefsStore = PrefsFolder;

TEST_F(PlayerPrefsStore, ValuesKeepTheirTypeAcrossAReopen) {
  const std::string path = file("profiles/main/prefs.sqlite");  // folders are created on first use
  {
    PrefsStore store(path);
    for (const Entry& entry : typedEntries()) put(store, entry);
    for (const Entry& entry : typedEntries()) expectHolds(store, entry);
    store.Save();
  }
  PrefsStore reopened(path);
  for (const Entry& entry : typedEntries()) expectHolds(reopened, entry);
  EXPECT_FALSE(reopened.HasKey("never_set"));
  EXPECT_EQ(reopened.GetInt("never_set", 5), 5);
  EXPECT_EQ(reopened.GetString("never_set", "none"), "none");
}

TEST_F(PlayerPrefsStore, OnlySavedChangesSurviveAReopen) {
  const std::string path = file("prefs.sqlite");
  {
    PrefsStore store(path);
    store.SetInt("kept", 1);
    store.SetInt("retyped", 1);
    store.SetInt("deleted", 2);
    store.SetInt("undeleted", 3);
    store.SetString("set_then_deleted", "x");
    store.DeleteKey("set_then_deleted");
    EXPECT_FALSE(store.HasKey("set_then_deleted"));
    store.Save();

    store.SetString("retyped", "one");
    store.DeleteKey("deleted");
    EXPECT_FALSE(store.HasKey("deleted"));
    store.Save();

    // Not saved: gone when the store closes.
    store.SetInt("unsaved", 9);
    store.SetInt("kept", 100);
    store.DeleteKey("undeleted");
    EXPECT_TRUE(store.HasKey("unsaved"));
    EXPECT_EQ(store.GetInt("kept"), 100);
    EXPECT_FALSE(store.HasKey("undeleted"));
  }
  PrefsStore reopened(path);
  EXPECT_EQ(reopened.GetInt("kept", kNoInt), 1);
  EXPECT_EQ(reopened.GetString("retyped", kNoText), "one");
  EXPECT_EQ(reopened.GetInt("retyped", kNoInt), kNoInt);
  EXPECT_FALSE(reopened.HasKey("deleted"));
  EXPECT_EQ(reopened.GetInt("undeleted", kNoInt), 3);
  EXPECT_FALSE(reopened.HasKey("unsaved"));
  EXPECT_FALSE(reopened.HasKey("set_then_deleted"));

  // With nothing changed, Save leaves the file alone: it does not even wait for another writer.
  RawDatabase other(path);
  ASSERT_EQ(other.query("BEGIN IMMEDIATE"), "");
  EXPECT_NO_THROW(reopened.Save());
  EXPECT_EQ(other.query("ROLLBACK"), "");
}

TEST_F(PlayerPrefsStore, AFailedSaveCommitsNothingAndKeepsTheChangesForTheNextSave) {
  const std::string path = file("prefs.sqlite");
  PrefsStore store(path);
  store.SetString("a_volume", "old");
  store.Save();
  RawDatabase other(path);
  // Refuses the second key of the next Save, after the first one has been written.
  ASSERT_EQ(other.query("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'z_language' "
                        "BEGIN SELECT RAISE(ABORT, 'disk refused the write'); END"),
            "");
  store.SetString("a_volume", "new");
  store.SetString("z_language", "en");
  {
    engine::Log::Capture cap;
    try {
      store.Save();
      ADD_FAILURE() << "a failed Save reported success";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("disk refused the write"), std::string::npos) << e.what();
    }
    ASSERT_EQ(cap.errors().size(), 1u);
    EXPECT_TRUE(cap.contains(path));
    EXPECT_TRUE(cap.contains("disk refused the write"));
  }
  EXPECT_EQ(other.query("SELECT value FROM prefs WHERE key = 'a_volume'"), "old");
  EXPECT_EQ(other.query("SELECT count(*) FROM prefs WHERE key = 'z_language'"), "0");
  EXPECT_EQ(store.GetString("a_volume"), "new");

  ASSERT_EQ(other.query("DROP TRIGGER refuse"), "");
  store.Save();
  EXPECT_EQ(other.query("SELECT value FROM prefs WHERE key = 'a_volume'"), "new");
  EXPECT_EQ(other.query("SELECT value FROM prefs WHERE key = 'z_language'"), "en");
}

// The player's file is write-protected: the store says so when it opens, not at the first save,
// and the file keeps what it held. The child gives up root first, as root may write any file.
TEST_F(PlayerPrefsStore, AFileThatCannotBeWrittenIsRefusedWhenTheStoreOpens) {
  const std::string path = file("prefs.sqlite");
  {
    PrefsStore store(path);
    store.SetString("progress", "chapter 2");
    store.Save();
  }
  fs::permissions(folder_, fs::perms::all);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(3);
    try {
      PrefsStore store(path);
      _exit(2);
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      _exit(message == "could not open preference store " + path + ": the file cannot be written (read-only)" ? 0 : 1);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another message, 2: opened, 3: could not give up root";
  EXPECT_EQ(RawDatabase(path).query("SELECT value FROM prefs WHERE key = 'progress'"), "chapter 2");
}

// ---- A game killed while saving ----

constexpr int kCounterKeys = 5;
std::string counterKey(int i) { return "counter_" + std::to_string(i); }

// About 2 KB and different for every counter, so a torn write cannot pass for a whole one.
std::string bulkyText(int counter) {
  std::string text;
  while (text.size() < 2048) text += "save " + std::to_string(counter) + "; ";
  return text;
}

// The child: saves ever higher counters from where the file stands and reports each committed one.
[[noreturn]] void saveCountersUntilKilled(const std::string& path, int reportFd) {
  try {
    PrefsStore store(path);
    for (int counter = store.GetInt(counterKey(0)) + 1;; ++counter) {
      for (int i = 0; i < kCounterKeys; ++i) store.SetInt(counterKey(i), counter);
      store.SetString("bulky", bulkyText(counter));
      store.Save();
      if (write(reportFd, &counter, sizeof counter) != sizeof counter) break;
    }
  } catch (...) {
  }
  _exit(1);  // never back into the test framework
}

bool readReport(int fd, int& counter) {
  ssize_t got;
  do got = read(fd, &counter, sizeof counter);
  while (got < 0 && errno == EINTR);
  return got == sizeof counter;
}

struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() { reset(); }
  void reset() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

// Kills the writer if the test stops early, so that no child outlives it.
struct Writer {
  pid_t pid = -1;
  ~Writer() {
    if (pid > 0) killAndReap();
  }
  int killAndReap() {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
};

using PlayerPrefsCrash = PrefsFolder;

TEST_F(PlayerPrefsCrash, KilledAtRandomMomentsTheFileHoldsTheLastWholeSave) {
  const std::string path = file("prefs.sqlite");
  std::mt19937 rng(20261222);
  int stored = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    FileDescriptor reports{ends[0]}, reportsIn{ends[1]};
    std::fflush(nullptr);  // the child must not repeat buffered output
    Writer writer{fork()};
    ASSERT_GE(writer.pid, 0);
    if (writer.pid == 0) saveCountersUntilKilled(path, ends[1]);
    reportsIn.reset();  // so that the reports end when the child dies

    int reported = stored;
    const int reportsBeforeKill = std::uniform_int_distribution(1, 20)(rng);
    for (int i = 0; i < reportsBeforeKill; ++i)
      ASSERT_TRUE(readReport(reports.fd, reported)) << "the writer stopped by itself";
    const int status = writer.killAndReap();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
    while (readReport(reports.fd, reported)) {
    }  // Saves reported before the kill landed

    EXPECT_EQ(RawDatabase(path).query("PRAGMA integrity_check"), "ok");
    // A kill rarely lands inside a write, so the test also makes sure the file keeps the log that
    // makes a torn write harmless.
    EXPECT_EQ(RawDatabase(path).query("PRAGMA journal_mode"), "wal");
    PrefsStore store(path);
    const int counter = store.GetInt(counterKey(0));
    // The last reported Save, or the one committed just before its report could be written.
    ASSERT_TRUE(counter == reported || counter == reported + 1) << counter << " after report " << reported;
    for (int i = 1; i < kCounterKeys; ++i) ASSERT_EQ(store.GetInt(counterKey(i)), counter) << counterKey(i);
    ASSERT_EQ(store.GetString("bulky"), bulkyText(counter));
    stored = counter;
  }
}

// ---- Damaged or foreign files ----

void writeRandomBytes(const std::string& path) {
  std::mt19937 rng(7);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) byte = static_cast<char>(rng());
  writeFile(path, bytes);
}

void writeTextFile(const std::string& path) { writeFile(path, "music_volume=7\nlanguage=en\n"); }

void writeStoreWithABrokenPage(const std::string& path) {
  {
    PrefsStore store(path);
    for (int i = 0; i < 50; ++i) store.SetString("card_" + std::to_string(i), std::string(300, 'c'));
    store.SetInt("music_volume", 7);
    store.Save();
  }
  std::string bytes = readFile(path);
  const auto pageSize =
      static_cast<std::size_t>(static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]));
  // Page 2 is the root of the preference table: garbage in its header breaks the whole table.
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pageSize), 16, '\xff');
  writeFile(path, bytes);
}

void writeAnotherProgramsTable(const std::string& path) {
  RawDatabase db(path);
  db.query("CREATE TABLE prefs(name TEXT, setting BLOB)");
  db.query("INSERT INTO prefs VALUES('music_volume', 7)");
}

struct BadFile {
  const char* what;
  void (*make)(const std::string& path);
};
const BadFile kBadFiles[] = {
    {"random bytes", writeRandomBytes},
    {"a text file", writeTextFile},
    {"a store with a broken page", writeStoreWithABrokenPage},
    {"another program's table named prefs", writeAnotherProgramsTable},
};

// The moved-aside copies of prefs.sqlite in the folder, without their companion files.
std::vector<std::string> movedAsideCopies(const fs::path& folder) {
  std::vector<std::string> copies;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.starts_with("prefs.sqlite.damaged-") && !companion) copies.push_back(entry.path().string());
  }
  std::ranges::sort(copies);
  return copies;
}

using PlayerPrefsDamage = PrefsFolder;

TEST_F(PlayerPrefsDamage, AnUnreadableFileIsMovedAsideAsFoundAndTheStoreStartsEmpty) {
  const std::string leftoverLog = "leftover log of the damaged file";
  for (std::size_t i = 0; i < std::size(kBadFiles); ++i) {
    SCOPED_TRACE(kBadFiles[i].what);
    const fs::path folder = folder_ / ("case" + std::to_string(i));
    const std::string path = (folder / "prefs.sqlite").string();
    fs::create_directories(folder);
    kBadFiles[i].make(path);
    writeFile(path + "-wal", leftoverLog);
    const std::string original = readFile(path);

    engine::Log::Capture cap;
    {
      PrefsStore store(path);
      EXPECT_FALSE(store.HasKey("music_volume"));
      store.SetInt("music_volume", 3);
      store.Save();
    }
    const std::vector<std::string> copies = movedAsideCopies(folder);
    ASSERT_EQ(copies.size(), 1u);
    const std::vector<std::string> errors = cap.errors();
    ASSERT_EQ(errors.size(), 1u);
    const std::string& line = errors[0];
    EXPECT_NE(line.find(path + " is damaged ("), std::string::npos) << line;
    EXPECT_NE(line.find("moved it to " + copies[0]), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(readFile(copies[0]), original);
    EXPECT_EQ(readFile(copies[0] + "-wal"), leftoverLog);

    EXPECT_EQ(PrefsStore(path).GetInt("music_volume"), 3);
    EXPECT_EQ(cap.errors().size(), 1u);
  }
}

TEST_F(PlayerPrefsDamage, RepeatedDamageKeepsEveryEarlierCopy) {
  const std::string path = file("prefs.sqlite");
  std::multiset<std::string> damaged;
  engine::Log::Capture cap;
  for (int i = 0; i < 3; ++i) {  // within the same second, as a rule
    damaged.insert("damaged copy " + std::to_string(i));
    writeFile(path, "damaged copy " + std::to_string(i));
    PrefsStore store(path);
  }
  std::multiset<std::string> kept;
  for (const std::string& copy : movedAsideCopies(folder_)) kept.insert(readFile(copy));
  EXPECT_EQ(kept, damaged);
  EXPECT_EQ(cap.errors().size(), 3u);
}

// ---- The game's facade and where its file lives ----

class PlayerPrefsFacade : public PrefsFolder {
 protected:
  void TearDown() override {
    PlayerPrefs::close();
    PrefsFolder::TearDown();
  }
};

TEST_F(PlayerPrefsFacade, CallsGoToTheCurrentStore) {
  PlayerPrefs::close();
  PlayerPrefs::SetInt("gold", 5);  // before any open: a store in memory only
  EXPECT_EQ(PlayerPrefs::store().path(), ":memory:");
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 5);

  const std::string first = file("first.sqlite");
  const std::string second = file("second.sqlite");
  PlayerPrefs::open(first);
  EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
  PlayerPrefs::SetString("language", "en");
  PlayerPrefs::SetInt("volume", 4);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("volume");  // unsaved: dropped when the store is replaced

  PlayerPrefs::open(second);
  EXPECT_EQ(PlayerPrefs::store().path(), second);
  EXPECT_FALSE(PlayerPrefs::HasKey("language"));

  PlayerPrefs::open(first);
  EXPECT_EQ(PlayerPrefs::GetString("language"), "en");
  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 4);

  PlayerPrefs::close();
  EXPECT_EQ(PlayerPrefs::store().path(), ":memory:");
  EXPECT_FALSE(PlayerPrefs::HasKey("language"));
}

// Sets (or with nullptr unsets) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

using PlayerPrefsPath = PrefsFolder;

TEST_F(PlayerPrefsPath, TheChosenFileElseTheGamesFolderInTheUserData) {
  ScopedEnv userData("XDG_DATA_HOME", folder_.c_str());
  {
    ScopedEnv chosen("CLOUDPEAK_PREFS", "/elsewhere/mine.sqlite");
    EXPECT_EQ(engine::defaultPrefsPath(), "/elsewhere/mine.sqlite");
  }
  for (const char* notChosen : {"", static_cast<const char*>(nullptr)}) {
    ScopedEnv chosen("CLOUDPEAK_PREFS", notChosen);
    EXPECT_EQ(engine::defaultPrefsPath(), (folder_ / "cloudpeak" / "prefs.sqlite").string());
    EXPECT_TRUE(fs::is_directory(folder_ / "cloudpeak"));
  }
}

}  // namespace
