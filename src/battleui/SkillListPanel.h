// The battle's skill list: a paused look at the skills of each hero in the
// battle (level, description, the progress of counting skills) and at the
// enemies of the stage's map (name, description, tag badges, their skills).
// SkillInfoPanel, a detail of one hero skill, lives in the same component.
//
//   _skillListPanel->SetWorld(world);
//   _skillListPanel->DoOpen();     // the battle dialog's skill-list button
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/UID.h"
#include "battle/core/WorldRef.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace config {
class Npc;
class Skill;
}  // namespace config

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
class Transition;
}  // namespace platform

namespace battle {

class BattleWorld;
struct SkillData;

// The enemy's head of a row: its Npc row's icon.
class MonsterHead : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MonsterHead"; }
  void Assign(std::int32_t npcId);
  platform::GLoader* _icon = nullptr;
};

// One row of the skill list: a hero skill (page 0) or an enemy of the stage.
class SkillListItem : public platform::GComponent, public ui::IBindable {
 public:
  // The package cells "ui://Battle/Unit_MonsterCamp" and "ui://Battle/Unit_MonsterHead".
  static void RegisterAll();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkillListItem"; }

  void Assign(std::int32_t id, std::int32_t state, std::int32_t page, const SkillData* skillData, BattleWorld* world,
              UID herouid_value);
  void SetSkillTotalNum(const config::Skill& config, BattleWorld& world, UID herouid_value);
  void OnRender(int index, platform::GObject* item);
  void OnSkillInfoBtnClick();

  platform::Controller* _tag = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _skilltag = nullptr;
  platform::Controller* _skillCheck = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::GComponent* _skill = nullptr;
  MonsterHead* _monster = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _curLevel = nullptr;
  platform::GTextField* _maxLevel = nullptr;
  platform::GButton* _skillInfoBtn = nullptr;
  platform::GList* _anitag = nullptr;
  // The enemy shown (0: none); the tag list looks its row up when it draws, so tags drawn after a
  // reload come from the new load's row, and an enemy the reload took away keeps its tags as drawn.
  std::int32_t monsterId = 0;
  std::vector<std::int32_t> monsterSkillList;
};

// The detail of one hero skill; a tap anywhere closes it.
class SkillInfoPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkillInfoPanel"; }
  void InitComponent() override;
  void SetWorld(BattleWorld* world) { _world = WorldRef(world); }
  void DoOpen(std::int32_t heroIndex, std::int32_t skillIndex);
  void Refresh();
  void DoClose();

  platform::Transition* _in = nullptr;
  platform::Transition* _out = nullptr;
  platform::GComponent* _widget = nullptr;
  std::int32_t _heroIndex = 0;
  std::int32_t _skillIndex = 0;

 private:
  WorldRef _world;
};

class SkillListPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkillListPanel"; }
  void InitComponent() override;

  void SetWorld(BattleWorld* world);
  void DoOpen();
  void DoClose();
  void RefreshHeros();
  void RefreshSkills();
  void OnRenderHero(int index, platform::GObject* item);
  void OnSelectHero(int index);
  void OnRenderSkill(int index, platform::GObject* item);
  const std::vector<std::int32_t>& EnemyList() const { return _enemyList; }

  platform::GList* heroList = nullptr;
  platform::GList* skillList = nullptr;
  std::shared_ptr<SkillInfoPanel> _infoPanel;
  platform::GButton* _closeBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _backBgBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _page = nullptr;
  platform::Transition* _in = nullptr;
  platform::Transition* _out = nullptr;
  std::int32_t _selectedHeroIndex = 0;
  std::vector<std::int32_t> _heroSkillIndexs;

 private:
  WorldRef _world;
  std::vector<std::int32_t> _enemyList;
  bool _paused = false;
};

}  // namespace battle
