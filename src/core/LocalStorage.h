// A named store of small typed values on the device, each with a validity:
// Permanent, Today (until the next midnight of the game's time zone), Temporary
// (this store object only) or an explicit expiry instant. Entries live in the
// engine's key-value store under the store's name, the caller's key and the
// type name ("u1" + "Tip" + "int"); an expiry is a float entry of Unix seconds
// under that key followed by "_expire_time_". The game keeps one store per
// player, named after the player's id. Main thread only.
//
//   core::LocalStorage storage(playerUid);
//   storage.SetInt("Tip", 5, core::DataValidityType::Today);
//   int tip = storage.GetInt("Tip", 0);              // 5 until midnight, then 0
//
// An element reads the store once, when its key and type are first used, and
// then trusts its memory; writes go through at once; nothing here flushes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTimeOffset.h"

namespace core {

enum class DataValidityType : std::int32_t { Permanent = 0, Today = 1, Temporary = 2 };

template <class T>
class StorageElement {
 public:
  StorageElement(std::string prefix, std::string key) : _prefix(std::move(prefix)), _key(std::move(key)) {}
  virtual ~StorageElement() = default;
  StorageElement(const StorageElement&) = delete;
  StorageElement& operator=(const StorageElement&) = delete;

  // Stores the value with an expiry instant (written every time).
  void SetValue(T value, DateTimeOffset expireTime);
  void SetValue(T value, DataValidityType type);
  // The held value unless it is missing or expired.
  T GetValue(T defaultValue) const;
  bool HasValue() const { return _hasValue && !IsExpired(); }
  // Removes the value and expiry entries; the value reads as missing.
  void Delete();
  bool IsExpired() const;

  // The store keys: prefix, key and type name; the same followed by "_expire_time_".
  const std::string& GetFullKey() const { return _fullKey; }
  const std::string& GetExpireTimeKey() const { return _expireKey; }

 protected:
  // Run once, by the owning store right after construction.
  void Init();
  virtual std::string GetTypeName() const = 0;
  virtual bool LoadValue(const std::string& key, T& value) = 0;
  virtual void SaveValue(const std::string& key, const T& value) = 0;
  virtual bool IsSameValue(const T& a, const T& b) const = 0;

  friend class LocalStorage;

 private:
  std::optional<DateTimeOffset> LoadExpireTime() const;
  void SetExpireTime(DateTimeOffset expireTime);
  void DeleteExpireTime();
  void DeleteValue(const std::string& key);
  void Save();

  std::string _prefix;
  std::string _key;
  // Built once, so that reads and writes make no key text.
  std::string _fullKey;
  std::string _expireKey;
  bool _hasValue = false;
  T _value{};
  std::optional<DateTimeOffset> _expireTime;
  // Whether the value entry is in the store as held: a value deleted from the
  // store (Delete, a Temporary set) is written again by the next lasting set.
  bool _stored = false;
};

class IntStorageElement final : public StorageElement<std::int32_t> {
 public:
  using StorageElement::StorageElement;

 protected:
  std::string GetTypeName() const override { return "int"; }
  bool LoadValue(const std::string& key, std::int32_t& value) override;
  void SaveValue(const std::string& key, const std::int32_t& value) override;
  bool IsSameValue(const std::int32_t& a, const std::int32_t& b) const override { return a == b; }
};

class FloatStorageElement final : public StorageElement<float> {
 public:
  using StorageElement::StorageElement;

 protected:
  std::string GetTypeName() const override { return "float"; }
  bool LoadValue(const std::string& key, float& value) override;
  void SaveValue(const std::string& key, const float& value) override;
  bool IsSameValue(const float& a, const float& b) const override { return a == b; }
};

// Strings may be null (no value): std::nullopt.
class StringStorageElement final : public StorageElement<std::optional<std::string>> {
 public:
  using StorageElement::StorageElement;

 protected:
  std::string GetTypeName() const override { return "string"; }
  bool LoadValue(const std::string& key, std::optional<std::string>& value) override;
  void SaveValue(const std::string& key, const std::optional<std::string>& value) override;
  bool IsSameValue(const std::optional<std::string>& a, const std::optional<std::string>& b) const override { return a == b; }
};

class LocalStorage {
 public:
  explicit LocalStorage(std::string name) : Name(std::move(name)) {}

  const std::string Name;

  IntStorageElement& GetIntElement(const std::string& key);
  FloatStorageElement& GetFloatElement(const std::string& key);
  StringStorageElement& GetStringElement(const std::string& key);

  void SetInt(const std::string& key, std::int32_t value, DateTimeOffset expireTime);
  void SetInt(const std::string& key, std::int32_t value, DataValidityType type);
  void SetFloat(const std::string& key, float value, DateTimeOffset expireTime);
  void SetFloat(const std::string& key, float value, DataValidityType type);
  void SetString(const std::string& key, std::optional<std::string> value, DateTimeOffset expireTime);
  void SetString(const std::string& key, std::optional<std::string> value, DataValidityType type);

  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
  float GetFloat(const std::string& key, float defaultValue);
  std::optional<std::string> GetString(const std::string& key, std::optional<std::string> defaultValue);

  // Deletes the integer, float and string value of the key, with their expiry entries.
  void DeleteKey(const std::string& key);
  // A live integer, float or string value under the key.
  bool HasKey(const std::string& key);
  // Flushes the engine store.
  void Save();

 private:
  template <class E>
  E& Element(std::map<std::string, std::unique_ptr<E>, std::less<>>& map, const std::string& key);

  std::map<std::string, std::unique_ptr<IntStorageElement>, std::less<>> _ints;
  std::map<std::string, std::unique_ptr<FloatStorageElement>, std::less<>> _floats;
  std::map<std::string, std::unique_ptr<StringStorageElement>, std::less<>> _strings;
};

}  // namespace core
