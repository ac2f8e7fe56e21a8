// The running Player's per-device key-value store, as game code reaches it.
// Unless the Player was given a store, it is the SQLite file
// "PlayerPrefs.db" in the persistent data path, opened on first use.
//
//   platform::PlayerPrefs::SetString("QD_SETTING", json);
//   std::string text = platform::PlayerPrefs::GetString("QD_SETTING", "");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class KeyValueStore;

class PlayerPrefs {
 public:
  static void SetInt(std::string_view key, std::int32_t value);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  static KeyValueStore& Store();
};

}  // namespace platform
