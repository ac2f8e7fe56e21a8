// Two status strips of the battle screen: the heroes' ultimate skills (icon,
// cooldown and the owner's energy) and the wall's own skills as a stack whose
// front icon is the skill the wall casts next, rotating by one position, tweened,
// each time the next skill changes.
//
//   _ultimateList->SetWorld(world);   _wallskills->SetWorld(world);
//   // both refresh in the battle dialog's sub-widget step while the battle is undecided
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/UID.h"
#include "battle/core/WorldRef.h"
#include "platform/engine/Vector.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GList;
class GLoader;
class GProgressBar;
class GTextField;
class GTweener;
}  // namespace platform

namespace battle {

class BattleWorld;
class SkillIconWrap;

struct UltimateInfo {
  UID skillUID;
  std::string skillIcon;
  std::int32_t showCdStyle = 0;
  std::string heroIcon;
};

// One ultimate cell ("ui://Battle/Unit_Skill_Battle").
class UltimateSkillItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UltimateSkillItem"; }
  // cd and energy in 0..1; energy -1 when the owner has no energy.
  void Assign(const UltimateInfo& info, float cd, float energy);
  void Reset();

  platform::Controller* state = nullptr;
  platform::GProgressBar* cdBar = nullptr;
  platform::GProgressBar* energyBar = nullptr;
  std::shared_ptr<SkillIconWrap> skillIcon;
  UID skillUID;
};

class UltimateListPanel : public ui::UIObjectWrap<platform::GList> {
 public:
  static constexpr int kCells = 5;
  // The cells "ui://Battle/Unit_Skill_Battle" and "ui://Battle/Btn_WallSkill".
  static void RegisterAll();
  std::string BindClassName() const override { return "UltimateListPanel"; }
  void InitComponent() override;
  void Update() override;

  void SetWorld(BattleWorld* world);
  void AddCache(UID skillUID, const std::string& heroIcon, const std::string& skillIcon, std::int32_t showCdStyle);
  void Refresh();
  const std::vector<UltimateInfo>& CacheInfoList() const { return _cacheInfoList; }

 private:
  WorldRef _world;
  std::vector<UltimateInfo> _cacheInfoList;
};

// One wall-skill cell ("ui://Battle/Btn_WallSkill").
class WallSkill : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "WallSkill"; }
  void Init(std::int32_t index);
  void Assign(std::int32_t skillID);
  void UpdateState(bool select, float energy, float energyMax, float cdPct);

  platform::Controller* _state = nullptr;
  platform::Controller* _select = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _id = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GProgressBar* _cdBar = nullptr;
  std::int32_t index = 0;
  std::int32_t skillID = 0;
  float energyMax = -1;
};

class WallSkillPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  ~WallSkillPanel() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "WallSkillPanel"; }
  void Update() override;

  void SetWorld(BattleWorld* world);
  static platform::Vector2 GetSkillIconPos(int index);
  void Refresh();
  void TryDoSkillIconAnim(std::int32_t skillIdx);

  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _text = nullptr;
  platform::Controller* _isEnergyFull = nullptr;
  std::vector<std::shared_ptr<WallSkill>> _skills;
  std::int32_t _wallSkillIdx = 0;
  std::int32_t _lastEenergy = 0;

 private:
  void KillTweens();
  WorldRef _world;
  bool _built = false;
  std::vector<std::shared_ptr<platform::GTweener>> _tweens;
};

}  // namespace battle
