/*
 * Converts the audio settings to and from their stored JSON, and splits resource strings into an
 * address and a volume factor. Reading settings is all or nothing: one unusable value gives no
 * result, and the caller falls back to defaults. Parsed resource strings are kept in a
 * process-wide cache keyed by the full raw text, so the same address with two factors has two
 * entries.
 */
#include "view/audio/AudioSetting.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace view {

namespace detail_AudioSetting {
std::unordered_map<std::string, std::shared_ptr<const AudioRes>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<const AudioRes>> cache;
  return cache;
}

// The address characters: letters, digits, "_" (and the bytes of non-ASCII letters), and "/".
bool IsAddressChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '/' || c >= 0x80;
}
}  // namespace detail_AudioSetting

std::string AudioTypeName(AudioType t) {
  switch (t) {
    case AudioType::Bgm:
      return "Bgm";
    case AudioType::Ambient:
      return "Ambient";
    case AudioType::Sound:
      return "Sound";
    case AudioType::UI:
      return "UI";
  }
  // A value outside the enum is shown as its number.
  return std::to_string(static_cast<std::int32_t>(t));
}

std::string AudioSetting::ToJson() const {
  // The ordered variant keeps the keys in the order they are added here, where the plain one would
  // sort them by name.
  nlohmann::ordered_json j;
  j["sndVolume"] = sndVolume;
  j["sndMute"] = sndMute;
  j["bgmVolume"] = bgmVolume;
  j["bgmMute"] = bgmMute;
  j["vibrate"] = static_cast<std::int32_t>(vibrate);
  return j.dump();
}

std::optional<AudioSetting> AudioSetting::FromJson(std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value, which the next check
  // catches.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    core::Log::Warn("[AudioHelper] stored audio settings are no JSON object; defaults used");
    return std::nullopt;
  }
  AudioSetting s;
  // A volume outside float's range is of the wrong kind too: converting it has no result.
  auto number = [&](const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number()) return false;
    const double v = it->get<double>();
    // A value such as 1e300 fits a double but exceeds float's limit of about 3.4e38, and casting
    // it would be undefined behaviour. The negated comparison refuses NaN as well.
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(v);
    return true;
  };
  auto flag = [&](const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
  };
  // An absent key counts as success and keeps its default. The first bad value ends the chain, and
  // the partly filled result is then discarded.
  bool ok = number("sndVolume", s.sndVolume) && flag("sndMute", s.sndMute) && number("bgmVolume", s.bgmVolume) &&
            flag("bgmMute", s.bgmMute);
  if (auto it = j.find("vibrate"); ok && it != j.end()) {
    if (it->is_number_integer()) {
      s.vibrate = static_cast<Vibrate>(it->get<std::int32_t>());
    } else {
      ok = false;
    }
  }
  if (!ok) {
    core::Log::Warn("[AudioHelper] stored audio settings hold a value of the wrong kind; defaults used");
    return std::nullopt;
  }
  return s;
}

const std::shared_ptr<const AudioRes>& AudioRes::Default() {
  static const std::shared_ptr<const AudioRes> none = std::make_shared<const AudioRes>();
  return none;
}

// For "ui/click*0.6" the address scan stops at index 8, the star, and the factor scan runs from 9
// to 12, giving "ui/click" and 0.6. Text after the address that is not a star with digits is
// ignored, leaving the factor at 1.
std::shared_ptr<const AudioRes> AudioResHelper::ParseRes(const std::string& rawRes) {
  if (rawRes.empty()) return AudioRes::Default();
  auto& cache = detail_AudioSetting::Cache();
  if (auto it = cache.find(rawRes); it != cache.end()) return it->second;
  std::size_t i = 0;
  while (i < rawRes.size() && detail_AudioSetting::IsAddressChar(static_cast<unsigned char>(rawRes[i]))) ++i;
  if (i == 0) return cache[rawRes] = AudioRes::Default();
  auto res = std::make_shared<AudioRes>();
  res->rawRes = rawRes;
  res->res = rawRes.substr(0, i);
  res->scale = 1.0f;
  if (i < rawRes.size() && rawRes[i] == '*') {
    std::size_t j = i + 1;
    while (j < rawRes.size() && ((rawRes[j] >= '0' && rawRes[j] <= '9') || rawRes[j] == '.')) ++j;
    if (j > i + 1) {
      const char* first = rawRes.data() + i + 1;
      const char* last = rawRes.data() + j;
      float value = 0.0f;
      auto [end, ec] = std::from_chars(first, last, value);
      // The scan accepts several dots but the conversion stops at the second, so "1.2.3" ends
      // early and is refused. Nothing has been cached yet, so each later call with that text
      // throws again.
      if (ec != std::errc() || end != last) {
        throw std::invalid_argument("[AudioResHelper] volume factor of \"" + rawRes + "\" is no number");
      }
      res->scale = value;
    }
  }
  cache[rawRes] = res;
  return res;
}

// Results already handed out stay valid, since callers share ownership of them.
void AudioResHelper::ClearCache() { detail_AudioSetting::Cache().clear(); }

}  // namespace view
