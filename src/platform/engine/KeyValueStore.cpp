/*
 * Keeps typed values in a map and, for the file-backed store, mirrors changes into a SQLite table.
 * Reads are answered from the map alone; the table is loaded when the file is opened. A setter
 * fills a Value and hands it to Put, which updates the map and then calls the Persist hook, empty
 * in MemoryStore and a database write in SqliteStore. OpenSqliteKeyValueStore decides what the
 * caller gets: the opened file, a fresh file after setting a garbled one aside, or a memory store.
 */
#include "platform/engine/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "platform/engine/Debug.h"

namespace platform {

namespace detail_KeyValueStore {

// Only the field that matches kind carries data. The kind numbers are written to the file, so
// changing them would make stored entries load as another type or be skipped.
struct Value {
  enum Kind : int { Int = 0, Float = 1, String = 2 };
  Kind kind = Int;
  std::int32_t i = 0;
  float f = 0.0f;
  std::string s;
};

// Every value lives in memory; a persistent store writes through to its file.
class MemoryStore : public KeyValueStore {
 public:
  void SetInt(std::string_view key, std::int32_t value) override {
    Value v;
    v.kind = Value::Int;
    v.i = value;
    Put(key, std::move(v));
  }
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
    const Value* v = Find(key);
    return v && v->kind == Value::Int ? v->i : defaultValue;
  }
  void SetFloat(std::string_view key, float value) override {
    Value v;
    v.kind = Value::Float;
    v.f = value;
    Put(key, std::move(v));
  }
  float GetFloat(std::string_view key, float defaultValue) const override {
    const Value* v = Find(key);
    return v && v->kind == Value::Float ? v->f : defaultValue;
  }
  void SetString(std::string_view key, std::string_view value) override {
    Value v;
    v.kind = Value::String;
    v.s = std::string(value);
    Put(key, std::move(v));
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    const Value* v = Find(key);
    return v && v->kind == Value::String ? v->s : std::string(defaultValue);
  }
  bool HasKey(std::string_view key) const override { return Find(key) != nullptr; }
  void DeleteKey(std::string_view key) override {
    auto it = values_.find(key);
    // A missing key returns early, so no delete statement runs for it.
    if (it == values_.end()) return;
    values_.erase(it);
    Erase(key);
  }
  void DeleteAll() override {
    values_.clear();
    EraseAll();
  }
  void Save() override {}

 protected:
  // Hooks for a store with a file, called after the map has changed, so a write that fails still
  // leaves the new value readable.
  virtual void Persist(std::string_view key, const Value& value) {}
  virtual void Erase(std::string_view key) {}
  virtual void EraseAll() {}

  // std::less<> allows lookup by string_view without building a std::string for each read.
  std::map<std::string, Value, std::less<>> values_;

 private:
  const Value* Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }
  void Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second = std::move(value);
    // Passes the stored copy, whose bytes stay in place while Persist binds them.
    Persist(key, it->second);
  }
};

// Why an open failed: a file that is not a readable store is set aside, any
// other failure (no permission, disk) leaves the file alone.
struct OpenFailure {
  bool garbled = false;
  std::string reason;
};

// Owns the connection and its prepared statements, which are null before Open and after Close; the
// write hooks check for that. The connection is opened without SQLite's own mutex and nothing here
// locks, so one store must not be used by two threads at once.
class SqliteStore final : public MemoryStore {
 public:
  explicit SqliteStore(std::string path) : path_(std::move(path)) {}
  ~SqliteStore() override { Close(); }

  // Opens the file and loads every value; on failure says why and leaves the store closed.
  bool Open(OpenFailure& failure) {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
      // SQLite usually hands back a handle even when opening fails. It holds the message and must
      // still be closed, so the text is copied before Close.
      failure = {false, db_ ? sqlite3_errmsg(db_) : "out of memory"};
      Close();
      return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 2000 ms for a lock held by another connection before reporting busy.
    sqlite3_busy_timeout(db_, 2000);
    // Write-ahead log, synced on every commit: each write is one durable, atomic transaction.
    const bool ok = Exec("PRAGMA journal_mode=WAL", failure) && Exec("PRAGMA synchronous=FULL", failure) &&
                    Exec(
                        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                        "kind INTEGER NOT NULL, value) WITHOUT ROWID",
                        failure) &&
                    QuickCheck(failure) && Load(failure) &&
                    Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", &upsert_, failure) &&
                    Prepare("DELETE FROM prefs WHERE key = ?1", &remove_, failure) &&
                    Prepare("DELETE FROM prefs", &clear_, failure);
    if (!ok) {
      // Load may have filled the map before a later Prepare failed.
      values_.clear();
      Close();
    }
    return ok;
  }

  // A passive checkpoint moves what it can from the log into the database file without waiting for
  // other connections. The writes are already committed, so a failure is only logged.
  void Save() override {
    if (!db_) return;
    OpenFailure ignored;
    if (!Exec("PRAGMA wal_checkpoint(PASSIVE)", ignored)) {
      Debug::LogError("[PlayerPrefs] saving " + path_ + " failed: " + ignored.reason);
    }
  }

 protected:
  void Persist(std::string_view key, const Value& value) override {
    if (!upsert_) return;
    // SQLITE_STATIC makes SQLite read the caller's bytes in place. They stay valid long enough
    // because Run executes the statement and drops the bindings before returning.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value.kind);
    switch (value.kind) {
      case Value::Int:
        sqlite3_bind_int(upsert_, 3, value.i);
        break;
      case Value::Float:
        // Widening a float to double is exact, so the cast back in Load gives the same number.
        sqlite3_bind_double(upsert_, 3, value.f);
        break;
      case Value::String:
        // As bytes: strings come back exactly as they were given.
        sqlite3_bind_blob(upsert_, 3, value.s.data(), static_cast<int>(value.s.size()), SQLITE_STATIC);
        break;
    }
    Run(upsert_, key);
  }
  void Erase(std::string_view key) override {
    if (!remove_) return;
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(remove_, key);
  }
  void EraseAll() override {
    // The star only fills the key's place in the error message; this statement has no parameters.
    if (clear_) Run(clear_, "*");
  }

 private:
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xff is 11, SQLITE_CORRUPT. Codes such as busy or disk full give false, which leaves the file
  // where it is.
  static bool IsGarbledCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  }

  bool Exec(const char* sql, OpenFailure& failure) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    failure = {IsGarbledCode(rc), message ? message : sqlite3_errstr(rc)};
    // The reason already holds a copy of the text, and freeing null does nothing.
    sqlite3_free(message);
    return false;
  }

  bool Prepare(const char* sql, sqlite3_stmt** stmt, OpenFailure& failure) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc == SQLITE_OK) return true;
    // The table is there but not ours (other columns): not a store we can read.
    failure = {IsGarbledCode(rc) || (rc & 0xff) == SQLITE_ERROR, sqlite3_errmsg(db_)};
    return false;
  }

  // A sound database gives one row reading "ok"; otherwise the first row describes a problem. The
  // file then counts as garbled even though no call returned an error code.
  bool QuickCheck(OpenFailure& failure) {
    sqlite3_stmt* stmt = nullptr;
    if (!Prepare("PRAGMA quick_check", &stmt, failure)) return false;
    const int rc = sqlite3_step(stmt);
    std::string result;
    if (rc == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(stmt, 0);
      // Copied now because the text belongs to the statement and is gone after sqlite3_finalize.
      result = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      failure = {IsGarbledCode(rc), sqlite3_errstr(rc)};
      return false;
    }
    if (result != "ok") {
      failure = {true, "integrity check: " + result};
      return false;
    }
    return true;
  }

  // Fills the map straight from the table. A row whose kind and column type do not agree is
  // counted and left out but stays in the file, so one odd entry does not fail the whole open.
  bool Load(OpenFailure& failure) {
    sqlite3_stmt* stmt = nullptr;
    if (!Prepare("SELECT key, kind, value FROM prefs", &stmt, failure)) return false;
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      // The byte count is asked for after the text, so it measures the UTF-8 form.
      const std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
      const int kind = sqlite3_column_int(stmt, 1);
      const int type = sqlite3_column_type(stmt, 2);
      Value v;
      if (kind == Value::Int && type == SQLITE_INTEGER) {
        const sqlite3_int64 i = sqlite3_column_int64(stmt, 2);
        // 2147483648 is one past INT32_MAX, so it is skipped; a cast would turn it into a
        // different number.
        if (i < INT32_MIN || i > INT32_MAX) {
          ++skipped;
          continue;
        }
        v.kind = Value::Int;
        v.i = static_cast<std::int32_t>(i);
      } else if (kind == Value::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        v.kind = Value::Float;
        v.f = static_cast<float>(sqlite3_column_double(stmt, 2));
      } else if (kind == Value::String && (type == SQLITE_BLOB || type == SQLITE_TEXT)) {
        v.kind = Value::String;
        const void* bytes = sqlite3_column_blob(stmt, 2);
        const int n = sqlite3_column_bytes(stmt, 2);
        if (bytes && n > 0) v.s.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(n));
      } else {
        ++skipped;
        continue;
      }
      values_[key] = std::move(v);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
      failure = {IsGarbledCode(rc), sqlite3_errstr(rc)};
      return false;
    }
    if (skipped > 0) {
      Debug::LogError("[PlayerPrefs] " + path_ + ": skipped " + std::to_string(skipped) + " entries of an unknown form");
    }
    return true;
  }

  // Runs a bound write once; with no explicit transaction open, it is committed by the time step
  // returns SQLITE_DONE. The result is kept before the reset, which readies the statement for its
  // next use.
  void Run(sqlite3_stmt* stmt, std::string_view key) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
      Debug::LogError("[PlayerPrefs] writing '" + std::string(key) + "' to " + path_ + " failed: " + sqlite3_errstr(rc) +
                      "; the value is kept for this run only");
    }
  }

  // Statements go first, as sqlite3_close refuses a connection that still has some. Null pointers
  // are handled, so this works after a partial Open and again from the destructor.
  void Close() {
    for (sqlite3_stmt** s : {&upsert_, &remove_, &clear_}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

// Renames the file (and its journal files) to a free name beside it; returns
// that name, or "" when the rename failed.
std::string SetAside(const std::string& path) {
  namespace fs = std::filesystem;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string aside = path + ".corrupt-" + std::to_string(now);
  std::error_code ec;
  // If "PlayerPrefs.db.corrupt-1700000000" is taken, tries the same name with "-1", then "-2", up
  // to "-999", because a rename can replace an existing file.
  for (int n = 1; fs::exists(aside, ec) && n < 1000; ++n) {
    aside = path + ".corrupt-" + std::to_string(now) + "-" + std::to_string(n);
  }
  // The main file moves first: if that fails, the journal files have not been touched either.
  fs::rename(path, aside, ec);
  if (ec) return {};
  // SQLite finds these by the database's name, so they follow it to the new name and do not end up
  // beside the fresh database.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
  }
  return aside;
}

}  // namespace detail_KeyValueStore

std::unique_ptr<KeyValueStore> MakeMemoryKeyValueStore() { return std::make_unique<detail_KeyValueStore::MemoryStore>(); }

std::unique_ptr<KeyValueStore> OpenSqliteKeyValueStore(const std::string& path) {
  using namespace detail_KeyValueStore;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    // The error is not checked here; if the folder is still missing, Open fails and the reason is
    // logged.
    std::filesystem::create_directories(parent, ec);
  }
  auto store = std::make_unique<SqliteStore>(path);
  OpenFailure failure;
  if (store->Open(failure)) return store;
  // The file may hold good data that just cannot be reached now, so it is not renamed.
  if (!failure.garbled) {
    Debug::LogError("[PlayerPrefs] cannot open " + path + " (" + failure.reason +
                    "); values are kept in memory for this run only");
    return MakeMemoryKeyValueStore();
  }
  // The failed Open has already closed its connection, so the file is not renamed under an open
  // database.
  const std::string aside = SetAside(path);
  if (aside.empty()) {
    Debug::LogError("[PlayerPrefs] " + path + " is not a readable store (" + failure.reason +
                    ") and could not be moved aside; values are kept in memory for this run only");
    return MakeMemoryKeyValueStore();
  }
  Debug::LogError("[PlayerPrefs] " + path + " is not a readable store (" + failure.reason + "); kept it as " + aside +
                  " and started an empty store");
  // Second and last try, on the path just freed. A failure of either sort now ends in a memory
  // store, so there is no loop.
  store = std::make_unique<SqliteStore>(path);
  if (store->Open(failure)) return store;
  Debug::LogError("[PlayerPrefs] cannot create " + path + " (" + failure.reason +
                  "); values are kept in memory for this run only");
  return MakeMemoryKeyValueStore();
}

}  // namespace platform
