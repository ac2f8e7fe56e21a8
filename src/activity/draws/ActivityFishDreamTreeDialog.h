// The dream-tree screen in its fish skin: every slot is a fish swimming in its card. A draw aims
// at the drawn fish from the spawn points, fires, and hits them one after another (0.1 s apart at
// most); with the grand prize the firing is longer and a blast shakes the screen first. The
// reward dialog opens when the last hit effect ends, and also on hide and close.
//
//   ui::UIHelper::OpenDialog<activity::ActivityFishDreamTreeDialog>("ActivityFishDreamTreeDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/draws/DreamTreeSkin.h"
#include "activity/draws/FishUnit.h"

namespace activity {

class ActivityFishDreamTreeDialog : public DreamTreeSkin {
 public:
  std::string BindClassName() const override { return "ActivityFishDreamTreeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void OnUpdate() override;

  void InitData();
  void InitUI();
  void Fight();
  void PlayLock();
  void OnFight();
  void PlayFishHit();
  void PlayHit(FishUnit* fish, float delay);
  void CheckPlayEnd();
  void PlayShake() { _shake.Play(); }
  // The fish of that slot; null when the board has none.
  FishUnit* Fish(std::int32_t quality, std::int32_t pos);
  platform::GLoader3D* CreateGloader3D(float x, float y) { return _effects.Create(x, y); }
  void FreeGloader3D(platform::GLoader3D* loader) { _effects.Free(loader); }

  platform::GLoader3D* _bg = nullptr;
  platform::GLoader3D* _fight = nullptr;
  platform::GObject* _img_bg = nullptr;
  platform::GObject* _pao = nullptr;
  std::vector<platform::GObject*> _spawnPos;
  std::vector<std::pair<std::int32_t, std::vector<std::unique_ptr<FishUnit>>>> _fishs;
  std::string _fightEffRes = "M:vfx_ui_shpp_a";
  std::string _fightEffRes2 = "M:vfx_ui_shpp_c";
  std::string _normalHitEffRes = "M:vfx_ui_shpp_b";
  std::string _bossHitEffRes = "M:vfx_ui_shpp_d";
  std::string _miaozhunEffect1Str = "M:vfx_ui_shpp_f";
  float _lockTime = 0.8f;
  float _totalhitDelay = 0.5f;
  float _hitInterval = 0.1f;
  DreamTreeTweens _tweens;
  DreamTreeLoaderPool _effects{_tweens, false};
  DreamTreeShake _shake;
};

}  // namespace activity
