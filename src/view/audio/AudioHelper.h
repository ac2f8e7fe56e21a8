// Every sound of the game goes through here: background music with an optional
// ambient loop, one-shot sounds, the dialogs' open and close sounds, and the
// player's audio settings (stored under "_AudioSetting"). Playing is handed to
// EngineAudioPlayer. Static, main thread only.
//
//   view::AudioHelper::Init();                                  // once at start-up
//   view::AudioHelper::SwitchBGM("bgm/home", "amb/wind");
//   view::AudioHelper::PlaySound("fx/hit*0.5", 0.0f);
//   auto s = view::AudioHelper::GetSeting(); s.bgmMute = true; view::AudioHelper::SetSetting(s);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "view/audio/AudioSetting.h"

namespace view {

class AudioHelper {
 public:
  static constexpr const char* KEY = "_AudioSetting";

  static void Init();
  static void ReadSetting();
  static const AudioSetting& GetSeting() { return setting_; }
  static void SetSetting(const AudioSetting& setting);
  // Raised after every SetSetting.
  static platform::Event<>& OnChange();

  static float GetSettingVolume(AudioType audioType, bool muteAsZero);
  static bool IsVibrateOn() { return setting_.vibrate != Vibrate::None; }

  static void SwitchBGM(const std::string& bgmRes, const std::string& ambientRes);
  static void SetBGMClipName(const std::string& bgmRes, const std::string& ambientRes);
  static void StopBGM();
  static void SetAmbientVolume(float volume);
  // One entry picked at random, as a Sound with no delay.
  static void PlaySound(const std::vector<std::string>& resList);
  static void PlaySound(const std::string& res, float delay);
  static void PlaySound(const std::string& res, AudioType audioType, float delay);
  static void PlayImpl(const std::string& res, AudioType audioType, float delay);
  static void StopSound(const std::string& res);
  static void OnOpenDialog();
  static void OnCloseDialog();
  static void OnChangeSetting();
  // The UI toolkit's own sounds (the button click) play at the stage's volume: the UI volume,
  // muted counting as 0. Applied at Init and after every settings change.
  static void ApplyUIVolume();

  static const std::string& BGM_CLIP() { return bgmClip_; }
  static const std::string& AMBIENT_CLIP() { return ambientClip_; }
  // Back to the state before Init (tests).
  static void Reset();

 private:
  static inline AudioSetting setting_;
  static inline std::string bgmClip_;
  static inline std::string ambientClip_;
  static inline bool inited_ = false;
};

}  // namespace view
