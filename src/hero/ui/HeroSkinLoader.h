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

// One skin display for the hero skins and the housekeeper skins: the host component in the
// loader, the style's page, the cute model, the relax loop (off where `_actionLoop` is false) and
// the tap reactions, which the interactive subclasses switch on in OnBindFields with WireTaps.
// Where the display's component, models and tap row come from is the skin table's; a subclass
// over another table overrides the four look-ups below.
class HeroSkinLoaderBase : public ui::UIObjectWrap<platform::GLoader>, public IHeroSkinLoader {
 public:
  // The tap row of a skin: its "#"-separated voice clips and its tap effect model.
  struct TapRow {
    std::string sounds;
    std::string clickEffect;
  };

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
  // Ends the relax loop with the display: its component and models go with the screen.
  void Dispose() override;
  void SetBirthAction(std::vector<std::string> action);
  void BindFields();
  void Done();
  virtual void OnBindFields() {}

  // The tap reactions (live once a subclass calls WireTaps from OnBindFields).
  // A tap outside the models: the cute reaction on the cute style, else the adult one without an effect.
  void OnInteract();
  void OnClickModelQ(platform::EventContext* e = nullptr);
  void OnClickModel(platform::EventContext* e);
  // The tap effect at the tap's stage position, in the display component's coordinates.
  void ShowClickEff(platform::EventContext* e);
  // Voice picks among the tap clips (index in [0, count)); empty: the process's generator.
  static void SetRandom(std::function<std::size_t(std::size_t count)> random);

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
  std::string _clickEffect;
  std::deque<std::shared_ptr<platform::GLoader3D>> _effLoaders;

 protected:
  virtual bool CanShowAdult(std::int32_t skinId) const;
  virtual std::string PrefabUrl(std::int32_t skinId, std::int32_t heroId, SkinUseScene useScene) const;
  virtual std::string CuteModel(std::int32_t skinId, std::int32_t heroId) const;
  // None: the skin has no row (no voice and no effect on an adult tap).
  virtual std::optional<TapRow> FindTapRow(std::int32_t skinId) const;

  // Taps on `_model` and `_modelQ` run their reactions.
  void WireTaps();
  // Disposes the pooled effect loaders.
  void DisposeEffects();

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

 private:
  // `alive` expires with the wrapper and `shown` with the display component, so that a
  // pending relax finds either gone.
  static platform::Task<> ShowRelax(HeroSkinLoaderBase* self, std::weak_ptr<int> alive, std::weak_ptr<platform::GObject> shown,
                                    platform::CancellationToken token);
  void StopRelax();
};

// The hero skin display that reacts to taps.
class HeroSkinLoader : public HeroSkinLoaderBase {
 public:
  std::string BindClassName() const override { return "HeroSkinLoader"; }
  void Dispose() override;
  void OnBindFields() override { WireTaps(); }
};

}  // namespace hero
