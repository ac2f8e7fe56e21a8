// The dream-tree screen in its archer skin: every slot is a target roaming the field. A draw
// locks on to the drawn targets and the bow shoots them one after another (one shot in 0.5 s, a
// five at three times the pace); a draw with a tier-1 prize fires one power shot that fells every
// target and shakes the screen. When the last effect ends the reward dialog opens and, 0.2 s
// later, the board is rebuilt from the taken slots.
//
//   ui::UIHelper::OpenDialog<activity::ActivityArcherDreamTreeDialog>("ActivityArcherDreamTreeDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/draws/ArcherTargetUnit.h"
#include "activity/draws/DreamTreeSkin.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Timers.h"

namespace activity {

class ActivityArcherDreamTreeDialog : public DreamTreeSkin {
 public:
  // The targets' move area without a "graphRect" control.
  static constexpr DreamTreeRect kDefaultArea{44, 318, 798, 500};

  std::string BindClassName() const override { return "ActivityArcherDreamTreeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void OnUpdate() override;

  // The move area, the targets of every card and the shake list.
  void BuildTargets();
  void InitData();
  void InitUI();
  void InitBow();
  void OnClickBtnGet() override;
  void OnClickBtnIsFive() override;
  void OnPlayRelaxComplete();
  // Drawing order by height (the drawn targets in front while a draw plays), then the targets'
  // ticks.
  void UpdateArcherTargets(float dt);
  void DrawBow();
  void PlayLock(ArcherTargetUnit* unit, float delay);
  void PlayAttack(ArcherTargetUnit* unit, float delay, float time);
  void OnPlayAttackComplete(ArcherTargetUnit* unit);
  void PlayHide(ArcherTargetUnit* unit, float delay);
  void PlaySkill();
  void OnPlaySkillComplete();
  void ResetBow();
  platform::Task<> CheckPlayEnd();
  platform::Vector2 GetRandomSpawnPos() const;
  ArcherTargetUnit* Target(std::int32_t quality, std::int32_t pos) const;
  platform::GLoader3D* CreateGloader3D(float x, float y) { return _effects.Create(x, y); }
  void FreeGloader3D(platform::GLoader3D* loader) { _effects.Free(loader); }

  platform::GLoader3D* _bow = nullptr;
  platform::GGraph* _graphRect = nullptr;
  std::vector<platform::GObject*> _spawnPos;
  bool _isPlayRelaxing = false;
  std::vector<std::pair<std::int32_t, std::vector<std::unique_ptr<ArcherTargetUnit>>>> _archerTargets;
  std::vector<ArcherTargetUnit*> _targets;
  DreamTreeRect _area = kDefaultArea;
  float _lockTime = 0.3f;
  std::string _lockEffect1Str = "M:vfx_ui_shpp_f";
  std::string _lockEffect2Str = "M:vfx_ui_shpp_g";
  std::string _normalHitEffRes = "M:vfx_ui_luojianjinghong_c";
  std::string _bossHitEffRes = "M:vfx_ui_luojianjinghong_d";
  float _attackTime = 0.5f;
  DreamTreeTweens _tweens;
  DreamTreeLoaderPool _effects{_tweens, true};
  DreamTreeShake _shake;
  std::shared_ptr<platform::TimerHandle> _resetPlayTimer, _resetBowTimer, _skillTimer, _relaxTimer;
};

}  // namespace activity
