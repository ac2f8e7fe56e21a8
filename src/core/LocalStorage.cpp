/*
 * Keeps typed values in memory-backed elements over the player prefs. A LocalStorage call finds or
 * creates the element for its key and type, which loads its value and expiry once in Init. Later
 * reads are answered from memory alone, while lasting sets and deletes also reach the prefs. Three
 * members carry the state: _hasValue says a value is held, _stored that its entry is in the prefs,
 * and _expireTime when it stops being readable. Expiry is tested on reading and removes nothing.
 */
#include "core/LocalStorage.h"

#include "core/GameTime.h"
#include "core/PlayerPrefsHelper.h"
#include "core/TimeExtensions.h"

namespace core {

template <class T>
void StorageElement<T>::Init() {
  _fullKey = _prefix + _key + GetTypeName();
  _expireKey = _fullKey + "_expire_time_";
  _hasValue = LoadValue(_fullKey, _value);
  _stored = _hasValue;
  _expireTime = LoadExpireTime();
}

template <class T>
std::optional<DateTimeOffset> StorageElement<T>::LoadExpireTime() const {
  const float seconds = PlayerPrefsHelper::GetFloat(_expireKey, 0.0f);
  // Zero doubles as "no entry", so a missing expiry means the value never expires.
  if (seconds == 0.0f) return std::nullopt;
  return GameTime::FromUnixTimeSeconds(static_cast<std::int64_t>(seconds));
}

template <class T>
void StorageElement<T>::SetExpireTime(DateTimeOffset expireTime) {
  _expireTime = expireTime;
  PlayerPrefsHelper::SetFloat(_expireKey, static_cast<float>(expireTime.ToUnixTimeSeconds()));
}

template <class T>
void StorageElement<T>::DeleteExpireTime() {
  _expireTime.reset();
  PlayerPrefsHelper::DeleteKey(_expireKey);
}

template <class T>
void StorageElement<T>::DeleteValue(const std::string& key) {
  PlayerPrefsHelper::DeleteKey(key);
  _stored = false;
}

template <class T>
void StorageElement<T>::Save() {
  SaveValue(_fullKey, _value);
  _stored = true;
}

template <class T>
bool StorageElement<T>::IsExpired() const {
  // The comparison is strict: a value is still live at the exact expiry instant.
  return _expireTime && *_expireTime < GameTime::Now();
}

template <class T>
T StorageElement<T>::GetValue(T defaultValue) const {
  return (_hasValue && !IsExpired()) ? _value : defaultValue;
}

template <class T>
void StorageElement<T>::SetValue(T value, DateTimeOffset expireTime) {
  _hasValue = true;
  _value = std::move(value);
  SetExpireTime(expireTime);
  Save();
}

template <class T>
void StorageElement<T>::SetValue(T value, DataValidityType type) {
  _hasValue = true;
  // A default value always counts as changed; so does a value whose entry is
  // no longer in the store (deleted, or held only for this run).
  const bool unchanged = IsSameValue(value, _value) && !IsSameValue(value, T{}) && _stored;
  _value = std::move(value);
  switch (type) {
    case DataValidityType::Temporary:
      DeleteExpireTime();
      // _hasValue stays true, so this element goes on returning the value although its entry is
      // gone.
      DeleteValue(_fullKey);
      return;
    case DataValidityType::Today:
      SetExpireTime(TimeExtensions::ToEndOfDay(GameTime::Now()));
      // The expiry above is renewed even for an equal value: 5 set yesterday and again today skips
      // the value write but is readable until the coming midnight.
      if (!unchanged) Save();
      return;
    case DataValidityType::Permanent:
      if (unchanged) {
        if (_expireTime) DeleteExpireTime();
        return;
      }
      DeleteExpireTime();
      Save();
      return;
  }
}

template <class T>
void StorageElement<T>::Delete() {
  DeleteValue(_fullKey);
  DeleteExpireTime();
  // _value keeps its old content; this flag hides it, and the cleared _stored makes a later
  // lasting set of the same value write again.
  _hasValue = false;
}

// The member templates are defined in this source file, so a new element type needs its own
// instantiation here to link.
template class StorageElement<std::int32_t>;
template class StorageElement<float>;
template class StorageElement<std::optional<std::string>>;

bool IntStorageElement::LoadValue(const std::string& key, std::int32_t& value) {
  // Presence is asked separately because a stored 0 looks like the fallback: with 0 stored,
  // GetInt("Tip", 7) gives 0, and with no entry it gives 7.
  if (!PlayerPrefsHelper::HasKey(key)) {
    value = 0;
    return false;
  }
  value = PlayerPrefsHelper::GetInt(key, 0);
  return true;
}

void IntStorageElement::SaveValue(const std::string& key, const std::int32_t& value) { PlayerPrefsHelper::SetInt(key, value); }

bool FloatStorageElement::LoadValue(const std::string& key, float& value) {
  if (!PlayerPrefsHelper::HasKey(key)) {
    value = 0.0f;
    return false;
  }
  value = PlayerPrefsHelper::GetFloat(key, 0.0f);
  return true;
}

void FloatStorageElement::SaveValue(const std::string& key, const float& value) { PlayerPrefsHelper::SetFloat(key, value); }

bool StringStorageElement::LoadValue(const std::string& key, std::optional<std::string>& value) {
  if (!PlayerPrefsHelper::HasKey(key)) {
    value.reset();
    return false;
  }
  // A null saved earlier comes back here as an empty text that counts as present.
  value = PlayerPrefsHelper::GetString(key, "");
  return true;
}

void StringStorageElement::SaveValue(const std::string& key, const std::optional<std::string>& value) {
  // The store keeps no null: a null text is stored as the empty one.
  PlayerPrefsHelper::SetString(key, value ? *value : std::string());
}

template <class E>
E& LocalStorage::Element(std::map<std::string, std::unique_ptr<E>, std::less<>>& map, const std::string& key) {
  auto it = map.find(key);
  if (it != map.end()) return *it->second;
  auto element = std::make_unique<E>(Name, key);
  // Loaded before it enters the map, so a throw here leaves no half-initialised element behind.
  // Reads create elements too, and none is ever erased, so returned references last as long as the
  // store.
  element->Init();
  return *map.emplace(key, std::move(element)).first->second;
}

IntStorageElement& LocalStorage::GetIntElement(const std::string& key) { return Element(_ints, key); }
FloatStorageElement& LocalStorage::GetFloatElement(const std::string& key) { return Element(_floats, key); }
StringStorageElement& LocalStorage::GetStringElement(const std::string& key) { return Element(_strings, key); }

void LocalStorage::SetInt(const std::string& key, std::int32_t value, DateTimeOffset expireTime) {
  GetIntElement(key).SetValue(value, expireTime);
}
void LocalStorage::SetInt(const std::string& key, std::int32_t value, DataValidityType type) {
  GetIntElement(key).SetValue(value, type);
}
void LocalStorage::SetFloat(const std::string& key, float value, DateTimeOffset expireTime) {
  GetFloatElement(key).SetValue(value, expireTime);
}
void LocalStorage::SetFloat(const std::string& key, float value, DataValidityType type) {
  GetFloatElement(key).SetValue(value, type);
}
void LocalStorage::SetString(const std::string& key, std::optional<std::string> value, DateTimeOffset expireTime) {
  GetStringElement(key).SetValue(std::move(value), expireTime);
}
void LocalStorage::SetString(const std::string& key, std::optional<std::string> value, DataValidityType type) {
  GetStringElement(key).SetValue(std::move(value), type);
}

std::int32_t LocalStorage::GetInt(const std::string& key, std::int32_t defaultValue) {
  return GetIntElement(key).GetValue(defaultValue);
}
float LocalStorage::GetFloat(const std::string& key, float defaultValue) { return GetFloatElement(key).GetValue(defaultValue); }
std::optional<std::string> LocalStorage::GetString(const std::string& key, std::optional<std::string> defaultValue) {
  return GetStringElement(key).GetValue(std::move(defaultValue));
}

void LocalStorage::DeleteKey(const std::string& key) {
  // Going through all three elements also removes entries that this store object has not touched
  // before.
  GetIntElement(key).Delete();
  GetFloatElement(key).Delete();
  GetStringElement(key).Delete();
}

bool LocalStorage::HasKey(const std::string& key) {
  return GetIntElement(key).HasValue() || GetFloatElement(key).HasValue() || GetStringElement(key).HasValue();
}

void LocalStorage::Save() { PlayerPrefsHelper::Save(); }

}  // namespace core
