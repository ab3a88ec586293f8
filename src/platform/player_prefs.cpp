#include "platform/player_prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// SQLite's companion files of a database. They belong to its contents, so they move with it: left
// next to a fresh store, a stale journal could be replayed into it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Long enough for another running copy of the game to finish its Save.
constexpr int kBusyTimeoutMs = 2000;

// The file's contents are unusable (not a database, corrupt, another program's table), as opposed to
// the file being unreachable. Only this moves the file aside.
class DamagedFile : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(sqlite3* db, int rc) {
  std::string message = sqlite3_errmsg(db);
  const int primary = rc & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw DamagedFile(message);
  throw std::runtime_error(message);
}

void check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK) fail(db, rc);
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

bool present(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

bool nameTaken(const std::string& path) {
  return present(path) || std::ranges::any_of(kCompanionSuffixes, [&](const char* s) { return present(path + s); });
}

std::string localTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the file and its companions to PATH.damaged-YYYYMMDD-HHMMSS (plus -N when taken), keeping
// the companions' suffixes so the copy still opens as it was. Never overwrites or deletes anything.
std::string moveAside(const std::string& path, const std::string& reason) {
  const std::string stem = path + ".damaged-" + localTimestamp();
  std::string target = stem;
  for (int n = 2; nameTaken(target); ++n) target = stem + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(path, target, error);
  for (const char* suffix : kCompanionSuffixes)
    if (!error && present(path + suffix)) fs::rename(path + suffix, target + suffix, error);
  if (error) throw std::runtime_error(reason + ", and it could not be moved aside: " + error.message());
  return target;
}

}  // namespace

void PrefsStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }
void PrefsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {
  try {
    openMovingDamageAside();
  } catch (const std::exception& e) {
    throw std::runtime_error("could not open preference store " + path_ + ": " + e.what());
  }
}

PrefsStore::~PrefsStore() = default;

void PrefsStore::openMovingDamageAside() {
  if (const fs::path folder = fs::path(path_).parent_path(); !folder.empty()) fs::create_directories(folder);
  try {
    open();
    return;
  } catch (const DamagedFile& damage) {
    closeLeavingFilesAsFound();
    const std::string movedTo = moveAside(path_, damage.what());
    Log::error("preference store " + path_ + " is damaged (" + damage.what() + "); moved it to " + movedTo +
               " and started with an empty store");
  }
  open();
}

// Checks and reads the file before writing to it (a file without our table only gets the table
// created), so that a damaged file is moved aside exactly as found.
void PrefsStore::open() {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);
  check(db, rc);
  // SQLite opens a file it may not write read-only; the game would learn it only at its first save.
  if (sqlite3_db_readonly(db, "main") == 1) throw std::runtime_error("the file cannot be written (read-only)");
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  checkIntegrity();
  exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)");
  statements_.begin = prepare("BEGIN IMMEDIATE");
  statements_.commit = prepare("COMMIT");
  statements_.rollback = prepare("ROLLBACK");
  statements_.upsert =
      prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  statements_.erase = prepare("DELETE FROM prefs WHERE key = ?1");
  loadValues();
  // Durable commits: the write-ahead log is synced at every commit, so a crash or power cut keeps
  // either the whole Save or none of it.
  exec("PRAGMA journal_mode=WAL");
  exec("PRAGMA synchronous=FULL");
}

void PrefsStore::closeLeavingFilesAsFound() {
  // Closing would otherwise fold the write-ahead log into the damaged file and delete the log.
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  statements_ = {};
  db_.reset();
}

void PrefsStore::checkIntegrity() {
  const Statement verdict = prepare("PRAGMA integrity_check(1)");  // the first problem is enough
  const int rc = sqlite3_step(verdict.get());
  if (rc != SQLITE_ROW) fail(db_.get(), rc);
  std::string text = columnText(verdict.get(), 0);
  if (text == "ok") return;
  std::ranges::replace(text, '\n', ' ');  // the log gets one line
  throw DamagedFile("failed its integrity check: " + text);
}

void PrefsStore::loadValues() {
  values_.clear();
  const Statement rows = prepare("SELECT key, value FROM prefs");
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = columnText(rows.get(), 0);
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER:
        if (const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 1); number >= INT_MIN && number <= INT_MAX)
          values_.emplace(std::move(key), static_cast<int>(number));
        break;
      case SQLITE_TEXT:
        values_.emplace(std::move(key), columnText(rows.get(), 1));
        break;
      default:  // never written by the game: reads see the default
        break;
    }
  }
  if (rc != SQLITE_DONE) fail(db_.get(), rc);
}

PrefsStore::Statement PrefsStore::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  Statement owned(statement);
  // Our statements are fixed, so one that does not compile means the file holds another program's
  // table of that name.
  if (rc == SQLITE_ERROR) throw DamagedFile(std::string("not a preference store: ") + sqlite3_errmsg(db_.get()));
  check(db_.get(), rc);
  return owned;
}

void PrefsStore::exec(const char* sql) { check(db_.get(), sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr)); }

void PrefsStore::run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  const std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_.get());
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);  // the bound texts are borrowed from values_ and touched_
  if (rc != SQLITE_DONE) throw std::runtime_error(message);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.contains(key); }

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const auto* text = std::get_if<std::string>(&found->second);
  return text ? *text : std::string(defaultValue);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const auto* number = std::get_if<int>(&found->second);
  return number ? *number : defaultValue;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
void PrefsStore::SetInt(std::string_view key, int value) { set(key, value); }

void PrefsStore::set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;  // the store already holds it, or will
  if (found != values_.end())
    found->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
  touched_.emplace(key);
}

std::optional<std::string> PrefsStore::KeepAside(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  const Value value = found->second;
  std::string aside = std::string(key) + ".damaged";
  for (int copy = 2;; ++copy) {
    const auto taken = values_.find(aside);
    if (taken == values_.end()) break;
    if (taken->second == value) return aside;
    aside = std::string(key) + ".damaged." + std::to_string(copy);
  }
  set(aside, value);
  return aside;
}

void PrefsStore::DeleteKey(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
  touched_.emplace(key);
}

void PrefsStore::Save() {
  if (touched_.empty()) return;
  try {
    run(statements_.begin.get());
    for (const std::string& key : touched_) write(key);
    run(statements_.commit.get());
  } catch (const std::exception& e) {
    // A failed step or commit may leave the transaction open; end it so that nothing of it lands.
    if (!sqlite3_get_autocommit(db_.get())) {
      sqlite3_step(statements_.rollback.get());
      sqlite3_reset(statements_.rollback.get());
    }
    const std::string message = "could not save preference store " + path_ + ": " + e.what();
    Log::error(message);
    throw std::runtime_error(message);
  }
  touched_.clear();
}

// Writes one key's pending state: its value, or its removal when it no longer has one.
void PrefsStore::write(const std::string& key) {
  sqlite3* db = db_.get();
  const auto found = values_.find(key);
  sqlite3_stmt* statement = found == values_.end() ? statements_.erase.get() : statements_.upsert.get();
  check(db, sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
  if (found != values_.end()) {
    if (const auto* number = std::get_if<int>(&found->second))
      check(db, sqlite3_bind_int(statement, 2, *number));
    else {
      const auto& text = std::get<std::string>(found->second);
      check(db, sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
  }
  run(statement);
}

namespace {
std::unique_ptr<PrefsStore>& currentStore() {
  static std::unique_ptr<PrefsStore> store;
  return store;
}
}  // namespace

void PlayerPrefs::open(const std::string& path) {
  currentStore().reset();  // one connection at a time, even when reopening the same file
  currentStore() = std::make_unique<PrefsStore>(path);
}

void PlayerPrefs::close() { currentStore().reset(); }

PrefsStore& PlayerPrefs::store() {
  if (!currentStore()) currentStore() = std::make_unique<PrefsStore>(":memory:");
  return *currentStore();
}

bool PlayerPrefs::HasKey(std::string_view key) { return store().HasKey(key); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return store().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int value) { store().SetInt(key, value); }
void PlayerPrefs::DeleteKey(std::string_view key) { store().DeleteKey(key); }
std::optional<std::string> PlayerPrefs::KeepAside(std::string_view key) { return store().KeepAside(key); }
void PlayerPrefs::Save() { store().Save(); }

}  // namespace engine
