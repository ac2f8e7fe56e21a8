/*
 * Forwards each preference call to the key-value store of the engine that is current at that
 * moment. Nothing is cached between calls, so once another engine is current the same calls reach
 * its store.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"

namespace platform {

// The reference belongs to the engine that was current when it was taken, so fetch it anew rather
// than keep it across Players.
KeyValueStore& PlayerPrefs::Store() { return Engine::Current().Store(); }

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace platform
