// The one persistent player behind AudioHelper: it owns the engine audio
// sources, one each for the music types and as many as overlap for the sound
// types, loads clips through the asset manager and keeps each source's clip
// handle until the source takes another clip.
//
//   auto source = co_await view::EngineAudioPlayer::Instance().Play(view::AudioType::Sound, "fx/hit", true, 1, 0);
//   view::EngineAudioPlayer::Instance().Stop(view::AudioType::Sound, "fx/hit");
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"
#include "view/audio/AudioSetting.h"

namespace view {

class EngineAudioPlayer : public platform::Component {
 public:
  struct Cell {
    AudioType audioType = AudioType::Sound;
    int chanel = 0;
    platform::Ref<platform::AudioSource> source;
  };

  static EngineAudioPlayer& Instance();

  // Loads and sets the clip of `rawRes` on a source of the type; ends with that
  // source, or null (empty text, a Sound already playing that clip, a failed
  // load, an asset that is no clip).
  platform::Task<platform::Ref<platform::AudioSource>> Play(AudioType audioType, std::string rawRes, bool autoPlay, float volume,
                                                            float delay);
  platform::AudioSource* GetPlayingAudioSource(AudioType audioType, const std::string& rawRes = {});
  // Living sources of the type in creation order; with `res`, only those whose clip has that name.
  std::vector<platform::AudioSource*> IterSources(AudioType audioType, const std::string& res = {});
  platform::AudioSource* GetOrGenAudioSource(AudioType audioType);
  platform::AudioSource* GenerateSource(AudioType audioType);
  void Stop(AudioType audioType, const std::string& rawRes);
  void AddResOpHandle(platform::AudioSource* source, std::shared_ptr<platform::AssetHandle> handle);
  void RemoveResOpHandle(platform::AudioSource* source);
  void OnSettingChange();

  const std::string& BgmMusicName() const { return bgmMuiscName_; }
  const std::vector<Cell>& Cells() const { return cells_; }
  const std::shared_ptr<platform::AssetHandle>* HandleOf(platform::AudioSource* source) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int changeListener_ = 0;
  std::vector<Cell> cells_;
  std::string bgmMuiscName_;
  std::map<int, std::shared_ptr<platform::AssetHandle>> resOpHandles_;  // by the source's instance id
};

}  // namespace view
