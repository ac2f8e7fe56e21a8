// The skin display: over one loader of its host screen it loads the skin's display component,
// selects the adult or cute page of its "skinType", loads the cute model into "modelQ", and keeps
// one relax loop per display (a "relax" every 5 to 9 seconds of game time by default) until
// Clear. HeroSkinLoader adds taps: "attack" on the cute model; a sound, an effect and the click
// animation on the adult form.
//
//   auto loader = ui::UIObjectWrap<platform::GLoader>::Create<hero::HeroSkinLoader>(control);
//   loader->Assign(0, hero::SkinStyle::Auto, heroId, hero::SkinUseScene::None);
//   loader->Clear();   // when the screen closes
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace hero {

// The tap reactions skin displays share (the hero skins' and the housekeeper skins'): a voice
// picked among "#"-separated clips, an animation played once before "idle" loops, and tap effects
// shown for one second from a pool of 3D loaders.
class SkinTapReactions {
 public:
  // Plays one clip of `clips`, picked by HeroSkinLoader::SetRandom's generator; nothing for an empty pick.
  static void PlayVoice(const std::string& clips);
  // The animation once on track 0 with "idle" looping behind it; its length in seconds.
  static float PlayOnce(platform::GLoader3D* model, const std::string& name);
  // The effect model in a 50 × 50 loader of `pool` (a new one when it is empty) at (x, y) in the
  // host for one second, then back into the pool, unless `alive` has expired by then.
  static void ShowEffect(platform::GComponent* host, const std::string& effect, float x, float y,
                         std::deque<std::shared_ptr<platform::GLoader3D>>& pool, std::weak_ptr<int> alive);
};

class HeroSkinLoaderBase : public ui::UIObjectWrap<platform::GLoader>, public IHeroSkinLoader {
 public:
  std::string BindClassName() const override { return "HeroSkinLoaderBase"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(std::int32_t skinId, SkinStyle style, std::int32_t heroId, SkinUseScene useScene);
  void Assign(std::int32_t skinId, std::int32_t style, std::int32_t heroId, std::int32_t useScene) override {
    Assign(skinId, static_cast<SkinStyle>(style), heroId, static_cast<SkinUseScene>(useScene));
  }
  // The display component's URL and the cute model's resource string (the battle's tip).
  void Assign(const std::string& componentUrl, const std::string& cuteModel);
  void AssignPet(const std::string& petShowModel);
  void Clear() override;
  void SetBirthAction(std::vector<std::string> action);
  void BindFields();
  void Done();
  virtual void OnBindFields() {}

  std::optional<platform::CancellationTokenSource> _cts;
  platform::GLoader3D* _model = nullptr;
  platform::GLoader3D* _modelQ = nullptr;
  platform::Controller* _skinType = nullptr;
  SkinStyle _skinStyle = SkinStyle::Mature;
  std::int32_t _skinID = 0;
  std::int32_t _heroID = 0;
  bool _isPlaying = false;
  std::optional<std::vector<std::string>> _birthAction;
  bool _actionLoop = true;

 private:
  // `alive` expires with the wrapper, so that a pending relax finds it gone.
  static platform::Task<> ShowRelax(HeroSkinLoaderBase* self, std::weak_ptr<int> alive,
                                    platform::CancellationToken token);

 protected:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class HeroSkinLoader : public HeroSkinLoaderBase {
 public:
  std::string BindClassName() const override { return "HeroSkinLoader"; }
  void Dispose() override;
  void OnBindFields() override;

  void OnInteract();
  void OnClickModelQ(platform::EventContext* e);
  void OnClickModel(platform::EventContext* e);
  void ShowClickEff(platform::EventContext* e);

  std::string _clickEffect;
  std::deque<std::shared_ptr<platform::GLoader3D>> _effLoaders;
  // Sound picks among the tap sounds (index in [0, count)); empty: the process's generator.
  static void SetRandom(std::function<std::size_t(std::size_t count)> random);
};

}  // namespace hero
