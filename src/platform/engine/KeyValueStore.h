// The per-device key-value store behind PlayerPrefs: 32-bit integers, floats
// and strings by string key. A key holds one value of one type; reading it as
// another type gives the default. Two back ends: a SQLite file (every write is
// its own durable transaction, so a killed process leaves each value old or
// new) and an in-memory store for tests.
//
//   auto store = platform::OpenSqliteKeyValueStore(dir + "/PlayerPrefs.db");
//   store->SetInt("QD_LOGIN_COUNT", 3);
//   int n = store->GetInt("QD_LOGIN_COUNT", 0);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Writes are durable as they happen; Save folds the journal into the file.
  virtual void Save() = 0;
};

std::unique_ptr<KeyValueStore> MakeMemoryKeyValueStore();

// Opens (or creates, with its folder) the store file. Never fails: a file that
// is not a readable store is renamed aside ("<path>.corrupt-<unix seconds>")
// with a logged error and an empty store starts in its place; a file that
// cannot be opened at all gives an in-memory store, also with a logged error.
// Write failures are logged; the value is still kept for the rest of the run.
std::unique_ptr<KeyValueStore> OpenSqliteKeyValueStore(const std::string& path);

}  // namespace platform
