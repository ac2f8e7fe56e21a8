// The player's audio settings and the audio resource strings of tables and code.
// Settings are stored on the device under "_AudioSetting" as JSON with the keys
// "sndVolume", "sndMute", "bgmVolume", "bgmMute", "vibrate"; a key missing on
// reading keeps its default. A resource string is an asset address (word
// characters and "/") with an optional "*" volume factor: "ui/click*0.6".
//
//   auto setting = view::AudioSetting::FromJson(text);   // none: not usable
//   view::AudioRes res = view::AudioResHelper::ParseRes("ui/click*0.6");  // res "ui/click", scale 0.6
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace view {

enum class AudioType : std::int32_t { Bgm = 0, Ambient = 1, Sound = 2, UI = 3 };
inline bool IsMusicType(AudioType t) { return t == AudioType::Bgm || t == AudioType::Ambient; }
inline bool IsSoundType(AudioType t) { return t == AudioType::Sound || t == AudioType::UI; }
// "Bgm", "Ambient", "Sound", "UI".
std::string AudioTypeName(AudioType t);

enum class Vibrate : std::int32_t { None = 0, Low = 1, High = 2 };

struct AudioSetting {
  float sndVolume = 1.0f;
  bool sndMute = false;
  float bgmVolume = 0.5f;
  bool bgmMute = false;
  Vibrate vibrate = Vibrate::Low;

  std::string ToJson() const;
  // None for text that is not a JSON object, or a key of the wrong kind (logged).
  static std::optional<AudioSetting> FromJson(std::string_view text);
  friend bool operator==(const AudioSetting&, const AudioSetting&) = default;
};

struct AudioRes {
  std::string rawRes;
  std::string res;
  float scale = 0.0f;
  // No address, scale 0.
  static const std::shared_ptr<const AudioRes>& Default();
};

class AudioResHelper {
 public:
  // Empty text and text without an address give Default (cached); a factor that
  // is no number throws std::invalid_argument (not cached).
  static std::shared_ptr<const AudioRes> ParseRes(const std::string& rawRes);
  static void ClearCache();
};

}  // namespace view
