#include "battle/view/ViewAudio.h"

#include "core/Log.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Engine.h"
#include "view/audio/AudioHelper.h"
#include "view/audio/AudioSetting.h"

namespace battle {

namespace detail_ViewAudio {
// The battle's sound types are the view's, value for value (its Voice is the view's fourth type).
view::AudioType ToView(AudioType type) {
  switch (type) {
    case AudioType::BGM:
      return view::AudioType::Bgm;
    case AudioType::Ambient:
      return view::AudioType::Ambient;
    case AudioType::Sound:
      return view::AudioType::Sound;
    case AudioType::Voice:
      return view::AudioType::UI;
  }
  return view::AudioType::Sound;
}
}  // namespace detail_ViewAudio

bool ViewAudio::Playable(std::string_view res) {
  // Without a running engine there is nothing to play through (a headless battle).
  if (platform::Engine::CurrentOrNull() == nullptr) return false;
  if (res.empty()) return true;
  const std::string address = view::AudioResHelper::ParseRes(std::string(res))->res;
  if (platform::AssetManager::Current().IsRegistered(address)) return true;
  if (missing_.insert(address).second) core::Log::Warn("[BattleAudio] no clip " + address + " in the packages");
  return false;
}

void ViewAudio::PlaySound(std::string_view res, AudioType type, float delay) {
  if (res.empty() || !Playable(res)) return;
  view::AudioHelper::PlayImpl(std::string(res), detail_ViewAudio::ToView(type), delay);
}

void ViewAudio::SwitchBGM(std::string_view bgmRes, std::string_view ambientRes) {
  // Music whose clip is missing is not switched to; the ambient loop goes without its clip.
  if (!Playable(bgmRes)) return;
  if (!bgmRes.empty()) core::Log::Info("[BattleAudio] music " + std::string(bgmRes));
  view::AudioHelper::SwitchBGM(std::string(bgmRes), Playable(ambientRes) ? std::string(ambientRes) : std::string());
}

}  // namespace battle
