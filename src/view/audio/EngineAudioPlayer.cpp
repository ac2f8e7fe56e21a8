/*
 * Plays sounds and music on audio sources created as children of one shared player object. A
 * request passes through an optional delay, the asset load and the choice of a source before clip,
 * volume and loop are set. The cells list the created sources, and a map keyed by instance id
 * holds the asset handle behind each source's clip. Requests are coroutines, so the player can be
 * destroyed while one is suspended.
 */
#include "view/audio/EngineAudioPlayer.h"

#include <cmath>

#include "core/Singleton.h"
#include "platform/assets/AssetManager.h"
#include "platform/tasks/Delay.h"
#include "view/audio/AudioHelper.h"

namespace view {

EngineAudioPlayer& EngineAudioPlayer::Instance() { return core::Singleton::Get<EngineAudioPlayer>(); }

void EngineAudioPlayer::Awake() {
  // The listener captures this, so OnDestroy has to remove it; otherwise a later settings change
  // would call into a destroyed player.
  changeListener_ = AudioHelper::OnChange().Add([this] { OnSettingChange(); });
}

void EngineAudioPlayer::OnDestroy() {
  AudioHelper::OnChange().Remove(changeListener_);
  for (auto& [id, handle] : resOpHandles_) {
    if (handle) handle->Release();
  }
  resOpHandles_.clear();
}

platform::Task<platform::Ref<platform::AudioSource>> EngineAudioPlayer::Play(AudioType audioType, std::string rawRes,
                                                                             bool autoPlay, float volume, float delay) {
  if (rawRes.empty()) co_return nullptr;
  const std::shared_ptr<const AudioRes> parsed = AudioResHelper::ParseRes(rawRes);
  const std::string address = parsed->res;
  const float scale = parsed->scale;
  // The player may go while this request waits; every wait is followed by a check.
  const platform::Ref<EngineAudioPlayer> self(this);
  // Cuts the delay down to whole milliseconds: 0.2505 s waits 0.25 s. Zero or less skips the wait.
  if (delay > 0) co_await platform::Delay(std::floor(static_cast<double>(delay) * 1000.0) / 1000.0);
  if (!self) co_return nullptr;
  // Tested after the delay, so a copy that began playing meanwhile counts too. UI sounds are not
  // held to this and may overlap themselves.
  if (audioType == AudioType::Sound && GetPlayingAudioSource(AudioType::Sound, rawRes) != nullptr) co_return nullptr;
  std::shared_ptr<platform::AssetHandle> handle = co_await platform::LoadAssetAsync(address);
  if (!self || !handle) co_return nullptr;
  platform::AudioSource* source = GetOrGenAudioSource(audioType);
  if (audioType == AudioType::Bgm) {
    if (bgmMuiscName_ == address) {
      // The same track was requested again, so the handle just loaded is surplus and the source is
      // returned with its clip and volume untouched.
      handle->Release();
      co_return source;
    }
    bgmMuiscName_ = address;
  }
  auto clip = handle->As<platform::AudioClip>();
  if (!clip) {
    source->Stop();
    RemoveResOpHandle(source);
    handle->Release();
    co_return nullptr;
  }
  source->SetClip(clip);
  // The three factors multiply: a setting volume of 0.5, a resource factor of 0.6 and a volume of
  // 1 give 0.3.
  source->volume = AudioHelper::GetSettingVolume(audioType, true) * scale * volume;
  source->loop = IsMusicType(audioType);
  if (autoPlay) source->Play();
  // Has to follow SetClip, because it releases the former clip's handle, and by then the source
  // must have let go of that clip.
  AddResOpHandle(source, std::move(handle));
  co_return source;
}

platform::AudioSource* EngineAudioPlayer::GetPlayingAudioSource(AudioType audioType, const std::string& rawRes) {
  // Parsing drops the volume factor, so "fx/hit*0.5" and "fx/hit" find the same clip. Empty text
  // matches any clip of the type.
  const std::string res = rawRes.empty() ? std::string() : AudioResHelper::ParseRes(rawRes)->res;
  for (platform::AudioSource* s : IterSources(audioType, res)) {
    if (s->IsPlaying()) return s;
  }
  return nullptr;
}

std::vector<platform::AudioSource*> EngineAudioPlayer::IterSources(AudioType audioType, const std::string& res) {
  std::vector<platform::AudioSource*> out;
  for (const Cell& c : cells_) {
    // A cell stays in the list after its source is destroyed; the Ref then gives null and the cell
    // is skipped.
    platform::AudioSource* s = c.source.Get();
    if (s == nullptr || c.audioType != audioType) continue;
    if (!res.empty() && (!s->Clip() || s->Clip()->Name() != res)) continue;
    out.push_back(s);
  }
  return out;
}

platform::AudioSource* EngineAudioPlayer::GetOrGenAudioSource(AudioType audioType) {
  for (platform::AudioSource* s : IterSources(audioType)) {
    // Music reuses its first living source even while it plays, which keeps one per type. Sounds
    // take only an idle source, so overlapping ones each get their own.
    if (IsMusicType(audioType) || !s->IsPlaying()) return s;
  }
  return GenerateSource(audioType);
}

platform::AudioSource* EngineAudioPlayer::GenerateSource(AudioType audioType) {
  platform::GameObject* child = platform::GameObject::Create(AudioTypeName(audioType), &GetGameObject());
  auto* source = child->AddComponent<platform::AudioSource>();
  source->priority = 50;
  // Play sets volume and loop again but never mute, so a new source must take its mute state from
  // the settings here.
  const AudioSetting& s = AudioHelper::GetSeting();
  if (IsMusicType(audioType)) {
    source->loop = true;
    source->spatialBlend = 0.0f;
    source->volume = s.bgmVolume;
    source->mute = s.bgmMute;
  } else {
    source->volume = s.sndVolume;
    source->mute = s.sndMute;
  }
  cells_.push_back({audioType, 0, source});
  return source;
}

void EngineAudioPlayer::Stop(AudioType audioType, const std::string& rawRes) {
  const std::string res = rawRes.empty() ? std::string() : AudioResHelper::ParseRes(rawRes)->res;
  for (platform::AudioSource* s : IterSources(audioType, res)) {
    if (s->IsPlaying()) s->Stop();
  }
}

void EngineAudioPlayer::AddResOpHandle(platform::AudioSource* source, std::shared_ptr<platform::AssetHandle> handle) {
  if (source == nullptr) return;
  auto& slot = resOpHandles_[source->GetInstanceID()];
  // Each source owns one handle. Adding the handle it already has must not release it, hence the
  // comparison.
  if (slot && slot != handle) slot->Release();
  slot = std::move(handle);
}

void EngineAudioPlayer::RemoveResOpHandle(platform::AudioSource* source) {
  if (source == nullptr) return;
  auto it = resOpHandles_.find(source->GetInstanceID());
  if (it == resOpHandles_.end()) return;
  if (it->second) it->second->Release();
  resOpHandles_.erase(it);
}

const std::shared_ptr<platform::AssetHandle>* EngineAudioPlayer::HandleOf(platform::AudioSource* source) const {
  if (source == nullptr) return nullptr;
  auto it = resOpHandles_.find(source->GetInstanceID());
  return it == resOpHandles_.end() ? nullptr : &it->second;
}

void EngineAudioPlayer::OnSettingChange() {
  const AudioSetting& s = AudioHelper::GetSeting();
  for (const Cell& c : cells_) {
    platform::AudioSource* src = c.source.Get();
    if (src == nullptr) continue;
    if (IsMusicType(c.audioType)) {
      src->mute = s.bgmMute;
      src->volume = s.bgmVolume;
    } else {
      src->mute = s.sndMute;
      src->volume = s.sndVolume;
    }
  }
}

}  // namespace view
