/*
 * Forwards per-user key-value calls to one core::LocalStorage named after the user id. Init has to
 * run first: before it, and again after Clear, writes, deletes and Save do nothing, reads return
 * the caller's default and HasKey is false. Callers get no sign that a write was dropped.
 */
#include "player/UserLocalStorageHelper.h"

namespace player {

void UserLocalStorageHelper::Init(const std::string& uid) {
  // Repeating Init with the same id keeps the current object. Another id builds the new storage
  // first and then destroys the old one.
  if (_localStorage && _localStorage->Name == uid) return;
  _localStorage = std::make_unique<core::LocalStorage>(uid);
}

// Does not call Save itself. A later Init builds a new object even for the same id.
void UserLocalStorageHelper::Clear() { _localStorage.reset(); }

void UserLocalStorageHelper::SetInt(const std::string& key, std::int32_t value, core::DataValidityType type) {
  if (_localStorage) _localStorage->SetInt(key, value, type);
}
void UserLocalStorageHelper::SetInt(const std::string& key, std::int32_t value, core::DateTimeOffset expireTime) {
  if (_localStorage) _localStorage->SetInt(key, value, expireTime);
}
void UserLocalStorageHelper::SetFloat(const std::string& key, float value, core::DataValidityType type) {
  if (_localStorage) _localStorage->SetFloat(key, value, type);
}
void UserLocalStorageHelper::SetFloat(const std::string& key, float value, core::DateTimeOffset expireTime) {
  if (_localStorage) _localStorage->SetFloat(key, value, expireTime);
}
void UserLocalStorageHelper::SetString(const std::string& key, std::optional<std::string> value, core::DataValidityType type) {
  if (_localStorage) _localStorage->SetString(key, std::move(value), type);
}
void UserLocalStorageHelper::SetString(const std::string& key, std::optional<std::string> value,
                                       core::DateTimeOffset expireTime) {
  if (_localStorage) _localStorage->SetString(key, std::move(value), expireTime);
}

std::int32_t UserLocalStorageHelper::GetInt(const std::string& key, std::int32_t defaultValue) {
  return _localStorage ? _localStorage->GetInt(key, defaultValue) : defaultValue;
}
float UserLocalStorageHelper::GetFloat(const std::string& key, float defaultValue) {
  return _localStorage ? _localStorage->GetFloat(key, defaultValue) : defaultValue;
}
std::string UserLocalStorageHelper::GetString(const std::string& key, const std::string& defaultValue) {
  if (!_localStorage) return defaultValue;
  // Asking with nullopt separates "no value" from a stored empty string: the empty string is
  // returned as it is, and only nullopt becomes the default.
  std::optional<std::string> value = _localStorage->GetString(key, std::nullopt);
  return value ? *value : defaultValue;
}

void UserLocalStorageHelper::DeleteKey(const std::string& key) {
  if (_localStorage) _localStorage->DeleteKey(key);
}
bool UserLocalStorageHelper::HasKey(const std::string& key) { return _localStorage && _localStorage->HasKey(key); }
void UserLocalStorageHelper::Save() {
  if (_localStorage) _localStorage->Save();
}

}  // namespace player
