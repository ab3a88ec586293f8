#pragma once
// The player's preferences (settings, unlocks, last choices): a small key-value store in a SQLite
// file. Changes live in memory until Save, which commits all of them in one durable transaction, so
// a crash loses the unsaved changes but never leaves half of them on disk.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
 public:
  // Opens or creates the store; ":memory:" keeps it in memory only. A damaged or foreign file is
  // moved aside (logged) and the store starts empty; a file that cannot be reached throws.
  explicit PrefsStore(std::string path);
  ~PrefsStore();  // unsaved changes are dropped
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  bool HasKey(std::string_view key) const;
  // The default when the key is missing or holds the other type.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);
  // Copies the value under `key` to "<key>.damaged" (or "<key>.damaged.2", ... when that holds
  // another value), so that a value the game could not read outlives the save that replaces it.
  // Returns the key it is kept under; none when `key` is missing.
  std::optional<std::string> KeepAside(std::string_view key);
  // Commits every change since the last Save in one transaction. On failure nothing is committed,
  // the changes stay pending, the error is logged and std::runtime_error is thrown.
  void Save();

  const std::string& path() const { return path_; }

 private:
  using Value = std::variant<int, std::string>;
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  struct Statements {
    Statement begin, commit, rollback, upsert, erase;
  };

  void openMovingDamageAside();
  void open();
  void closeLeavingFilesAsFound();
  void checkIntegrity();
  void loadValues();
  Statement prepare(const char* sql);
  void exec(const char* sql);
  void run(sqlite3_stmt* statement);
  void set(std::string_view key, Value value);
  void write(const std::string& key);

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;  // committed values with pending changes applied
  std::set<std::string, std::less<>> touched_;        // keys set or deleted since the last Save
  // Declared before the statements so that they are finalized before the database closes.
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  Statements statements_;
};

// The game's current preference store, one per process, used from the main thread.
class PlayerPrefs {
 public:
  static void open(const std::string& path);  // closes the current store first
  static void close();
  static PrefsStore& store();  // an in-memory store when none is open

  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static void DeleteKey(std::string_view key);
  static std::optional<std::string> KeepAside(std::string_view key);
  static void Save();

  // Reads the text under `key` through `read`. When `read` throws, the text is first kept aside,
  // then the error goes on to the caller.
  template <class Read>
  static auto ReadText(std::string_view key, Read read) -> decltype(read(std::string())) {
    const std::string text = GetString(key);
    try {
      return read(text);
    } catch (...) {
      KeepAside(key);
      throw;
    }
  }
};

}  // namespace engine
