// The dream-tree screen in its galaxy butterfly skin: the board is a set of cards that flip from
// free to taken. A draw sends aiming effects from the spawn points to the drawn cards (a single
// draw's aim hops over a few free cards first); the grand prize sweeps over every free card. The
// reward dialog opens in the first frame in which every animated card has flipped.
//
//   ui::UIHelper::OpenDialog<activity::ActivityGalaxyButterflyDreamTreeDialog>(
//       "ActivityGalaxyButterflyDreamTreeDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "activity/draws/DreamTreeSkin.h"

namespace activity {

class ActivityGalaxyButterflyDreamTreeDialog : public DreamTreeSkin {
 public:
  std::string BindClassName() const override { return "ActivityGalaxyButterflyDreamTreeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

  std::int32_t DrawCount() const override { return _drawOne ? 1 : 5; }
  void OnClickBtnGet() override;
  void OnClickBtnIsFive() override;
  void DrawCallSer(std::int32_t times);
  void Refresh();
  void ShowTree();
  void RefreshNoFightLst();
  void DrawOne();
  void DrawFive();
  void FightOne();
  void fightBoss();
  // The card of that slot; null when the board has none.
  platform::GComponent* Card(std::int32_t quality, std::int32_t pos) const;
  static bool Flipped(const platform::GComponent* card);
  static void Flip(platform::GComponent* card);

  platform::GLoader3D* CreateGloader3DSetPosEffect(float x, float y, const std::string& effect);
  void DisPoseLoader(platform::GLoader3D* loader);
  void SetLoaderScaleByQuality(platform::GLoader3D* loader, std::int32_t quality, bool tween);

  platform::GLoader* _treeclick = nullptr;
  std::vector<std::pair<std::int32_t, std::vector<platform::GComponent*>>> Post;
  std::map<platform::GComponent*, std::int32_t> PostToQual;
  std::vector<platform::GObject*> _spawnPos;
  std::vector<platform::GComponent*> _hasNoFight;
  int _drawOnePlayTime = 0;
  platform::GComponent* _drawOneTarget = nullptr;
  platform::GLoader3D* _fightOneTarget = nullptr;
  float _drawTimer = 0;
  bool _drawOne = true;
  float _fiveFightMoveTime = 1.0f;
  float _oneFightMoveTime = 0.2f;
  float _stateDelayTime = 0.41f;
  float _allRewardDelayTime = 0.15f;
  float smallFactor = 0.1f;
  std::string _miaozhunEffect1Str = "M:vfx_ui_nini_shejisai_e";
  std::string _miaozhunEffect2Str = "M:vfx_ui_nini_shejisai_f";
  std::string _normalFightEffectStr = "M:vfx_ui_nini_shejisai_a";
  std::string _normalFightEffectStr1 = "M:vfx_ui_nini_shejisai_c";
  std::string _bossFightEffectStr = "M:vfx_ui_nini_shejisai_b";
  std::vector<platform::GComponent*> drawTargetLst;
  std::vector<platform::GLoader3D*> hasUseGLoader3d;
  DreamTreeTweens _tweeners;
};

}  // namespace activity
