// The gateway to the engine's per-device key-value store: one pass-through per
// store operation. Device-wide facts (login facts, audio settings, caches, the
// expiry entries of LocalStorage) go through it.
//
//   core::PlayerPrefsHelper::SetString("LastAccountName", name);
//   if (core::PlayerPrefsHelper::HasKey("AgreeUserProtocol")) { ... }
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/PlayerPrefs.h"

namespace core {

class PlayerPrefsHelper {
 public:
  static void SetInt(std::string_view key, std::int32_t value) { platform::PlayerPrefs::SetInt(key, value); }
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) {
    return platform::PlayerPrefs::GetInt(key, defaultValue);
  }
  static void SetFloat(std::string_view key, float value) { platform::PlayerPrefs::SetFloat(key, value); }
  static float GetFloat(std::string_view key, float defaultValue) { return platform::PlayerPrefs::GetFloat(key, defaultValue); }
  static void SetString(std::string_view key, std::string_view value) { platform::PlayerPrefs::SetString(key, value); }
  static std::string GetString(std::string_view key, std::string_view defaultValue) {
    return platform::PlayerPrefs::GetString(key, defaultValue);
  }
  static bool HasKey(std::string_view key) { return platform::PlayerPrefs::HasKey(key); }
  static void DeleteKey(std::string_view key) { platform::PlayerPrefs::DeleteKey(key); }
  // Empties the whole device store.
  static void DeleteAll() { platform::PlayerPrefs::DeleteAll(); }
  // Flushes the store to disk.
  static void Save() { platform::PlayerPrefs::Save(); }
};

}  // namespace core
