// The device storage of the player who is logged in: one core::LocalStorage
// named after the player's uid, so that two accounts on one device never share
// values. Bound by the first profile push after a login (PlayerData), forgotten
// at every reset of the player state; between the two, reads give their
// defaults and writes are dropped.
//
//   player::UserLocalStorageHelper::SetInt("BagTab", 2, core::DataValidityType::Permanent);
//   int tab = player::UserLocalStorageHelper::GetInt("BagTab", 0);   // device key "<uid>BagTabint"
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/DateTimeOffset.h"
#include "core/LocalStorage.h"

namespace player {

class UserLocalStorageHelper {
 public:
  // Keeps the current storage when it is already the uid's; otherwise starts one for the uid.
  static void Init(const std::string& uid);
  // Forgets the current storage; what was written stays on the device.
  static void Clear();
  // The current storage, or null.
  static core::LocalStorage* Current() { return _localStorage.get(); }

  static void SetInt(const std::string& key, std::int32_t value, core::DataValidityType type);
  static void SetInt(const std::string& key, std::int32_t value, core::DateTimeOffset expireTime);
  static void SetFloat(const std::string& key, float value, core::DataValidityType type);
  static void SetFloat(const std::string& key, float value, core::DateTimeOffset expireTime);
  static void SetString(const std::string& key, std::optional<std::string> value, core::DataValidityType type);
  static void SetString(const std::string& key, std::optional<std::string> value, core::DateTimeOffset expireTime);

  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  // The default also for a stored null.
  static std::string GetString(const std::string& key, const std::string& defaultValue);

  static void DeleteKey(const std::string& key);
  static bool HasKey(const std::string& key);
  static void Save();

 private:
  static inline std::unique_ptr<core::LocalStorage> _localStorage;
};

}  // namespace player
