/*
 * Turns requests for music and sounds into coroutines on EngineAudioPlayer, gated by the player's
 * volume and mute settings. The static setting and the two remembered music addresses are the
 * shared state: SwitchBGM records the addresses even while muted, and a settings change uses them
 * to start the music once it is audible. Init has to run first, since it reads the stored setting
 * and hooks the dialog and change events.
 */
#include "view/audio/AudioHelper.h"

#include "core/Log.h"
#include "core/PlayerPrefsHelper.h"
#include "data/params/DialogSounds.h"
#include "platform/engine/Random.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"
#include "view/audio/EngineAudioPlayer.h"

namespace view {

namespace detail_AudioHelper {
// The strings are taken by value because the coroutine can outlive the caller's arguments. Both
// tracks are obtained before either is started, so a slow ambient load also holds back the music.
platform::Task<> SwitchBGMImpl(std::string bgmRes, std::string ambientRes) {
  if (AudioHelper::GetSettingVolume(AudioType::Bgm, true) > 0) {
    auto& player = EngineAudioPlayer::Instance();
    platform::Ref<EngineAudioPlayer> self(&player);
    auto bgm = co_await player.Play(AudioType::Bgm, bgmRes, false, 1.0f, 0.0f);
    // The player may have been destroyed during the wait, and the next line would use it.
    if (!self) co_return;
    auto ambient = co_await player.Play(AudioType::Ambient, ambientRes, false, 1.0f, 0.0f);
    if (bgm) bgm->Play();
    if (ambient) ambient->Play();
  }
  // This runs even when music is muted, so switching to a track without ambience still ends the
  // old loop.
  if (ambientRes.empty()) {
    if (auto* playing = EngineAudioPlayer::Instance().GetPlayingAudioSource(AudioType::Ambient)) playing->Stop();
  }
}

platform::Task<> PlayForget(AudioType type, std::string res, float delay) {
  co_await EngineAudioPlayer::Instance().Play(type, std::move(res), true, 1.0f, delay);
}
}  // namespace detail_AudioHelper

platform::Event<>& AudioHelper::OnChange() {
  static platform::Event<> event;
  return event;
}

void AudioHelper::Init() {
  // The hooks are installed once per process, and Reset leaves the flag set. A second Init
  // therefore rereads the setting without chaining the dialog handlers again, which would play
  // each dialog sound twice.
  if (!inited_) {
    inited_ = true;
    auto prevOpen = ui::UIDialog::OnOpenDialog;
    ui::UIDialog::OnOpenDialog = [prevOpen](ui::UIDialog& d) {
      if (prevOpen) prevOpen(d);
      OnOpenDialog();
    };
    auto prevClose = ui::UIDialog::OnCloseDialog;
    ui::UIDialog::OnCloseDialog = [prevClose](ui::UIDialog& d) {
      if (prevClose) prevClose(d);
      OnCloseDialog();
    };
    OnChange().Add([] { OnChangeSetting(); });
  }
  ReadSetting();
  ApplyUIVolume();
}

void AudioHelper::ReadSetting() {
  const std::string text = core::PlayerPrefsHelper::GetString(KEY, "");
  std::optional<AudioSetting> read;
  if (!text.empty()) read = AudioSetting::FromJson(text);
  // Missing or rejected text gives the defaults. No change event is raised here, which is why Init
  // applies the UI volume itself.
  setting_ = read.value_or(AudioSetting{});
}

void AudioHelper::SetSetting(const AudioSetting& setting) {
  setting_ = setting;
  core::PlayerPrefsHelper::SetString(KEY, setting_.ToJson());
  OnChange().Invoke();
}

float AudioHelper::GetSettingVolume(AudioType audioType, bool muteAsZero) {
  if (IsMusicType(audioType)) return muteAsZero && setting_.bgmMute ? 0.0f : setting_.bgmVolume;
  if (IsSoundType(audioType)) return muteAsZero && setting_.sndMute ? 0.0f : setting_.sndVolume;
  return 0.0f;
}

void AudioHelper::SwitchBGM(const std::string& bgmRes, const std::string& ambientRes) {
  SetBGMClipName(bgmRes, ambientRes);
  detail_AudioHelper::SwitchBGMImpl(bgmRes, ambientRes).Forget();
}

void AudioHelper::SetBGMClipName(const std::string& bgmRes, const std::string& ambientRes) {
  bgmClip_ = bgmRes;
  ambientClip_ = ambientRes;
}

void AudioHelper::StopBGM() {
  // The remembered addresses are cleared even if nothing is playing, so a later unmute does not
  // bring the old music back.
  bgmClip_.clear();
  ambientClip_.clear();
  auto& player = EngineAudioPlayer::Instance();
  if (auto* bgm = player.GetPlayingAudioSource(AudioType::Bgm)) {
    bgm->Stop();
    if (auto* ambient = player.GetPlayingAudioSource(AudioType::Ambient)) ambient->Stop();
  }
}

void AudioHelper::SetAmbientVolume(float volume) {
  if (auto* ambient = EngineAudioPlayer::Instance().GetPlayingAudioSource(AudioType::Ambient)) {
    ambient->volume = GetSettingVolume(AudioType::Ambient, true) * volume;
  }
}

void AudioHelper::PlaySound(const std::vector<std::string>& resList) {
  if (resList.empty()) return;
  // The index is used unchecked, so this relies on Range leaving out its upper bound: three
  // entries must give 0 to 2.
  const auto pick = platform::Random::Range(0, static_cast<std::int32_t>(resList.size()));
  const std::string& res = resList[static_cast<std::size_t>(pick)];
  if (!res.empty()) PlayImpl(res, AudioType::Sound, 0.0f);
}

void AudioHelper::PlaySound(const std::string& res, float delay) { PlaySound(res, AudioType::Sound, delay); }

void AudioHelper::PlaySound(const std::string& res, AudioType audioType, float delay) {
  if (!res.empty()) PlayImpl(res, audioType, delay);
}

void AudioHelper::PlayImpl(const std::string& res, AudioType audioType, float delay) {
  if (res.empty()) return;
  // Silent sounds are dropped before anything is loaded. Music types pass even at volume 0.
  if (IsSoundType(audioType) && GetSettingVolume(audioType, true) <= 0) return;
  detail_AudioHelper::PlayForget(audioType, res, delay).Forget();
}

void AudioHelper::StopSound(const std::string& res) {
  // Parsing strips the volume factor, so "fx/hit*0.5" stops a source playing "fx/hit". A malformed
  // factor throws to the caller here.
  const std::string address = AudioResHelper::ParseRes(res)->res;
  for (platform::AudioSource* s : EngineAudioPlayer::Instance().IterSources(AudioType::Sound, address)) {
    if (s->IsPlaying()) {
      s->Stop();
      return;
    }
  }
}

void AudioHelper::OnOpenDialog() { PlaySound(data::ClientParameterFields::SoundOpenDialog, AudioType::UI, 0.0f); }

void AudioHelper::OnCloseDialog() { PlaySound(data::ClientParameterFields::SoundCloseDialog, AudioType::UI, 0.0f); }

void AudioHelper::ApplyUIVolume() { ui::UIHelper::OnAudioChange(GetSettingVolume(AudioType::UI, false), setting_.sndMute); }

void AudioHelper::OnChangeSetting() {
  ApplyUIVolume();
  // Music that is already playing is left to run; restarting it would rewind the track on every
  // settings change.
  if (EngineAudioPlayer::Instance().GetPlayingAudioSource(AudioType::Bgm) == nullptr &&
      GetSettingVolume(AudioType::Bgm, true) > 0) {
    SwitchBGM(bgmClip_, ambientClip_);
  }
}

void AudioHelper::Reset() {
  setting_ = AudioSetting{};
  bgmClip_.clear();
  ambientClip_.clear();
}

}  // namespace view
