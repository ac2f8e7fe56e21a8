// The screen over a replay: the map's title, the replay clock, the skip button with its
// countdown, the information button, the attacking line-up's race bonds, the two players'
// plates when the replay has them and the attacking wall's skill panel. The world opens it
// by its row name "CombatDialog" each round, assigns itself and shuts it down at the round's
// end. "CombatInfoDialog", opened from the information button, pauses the replay while it
// lists either side's heroes with the buffs each one carries.
//
//   replay::RegisterCombatScreens();   // the package items' classes and the two dialogs
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/AttrLines.h"
#include "net/messages/combat.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "replay/CombatComponents.h"
#include "replay/CombatViews.h"
#include "replay/CombatWorld.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class CombatSkill;
}

namespace platform {
class GTweener;
}

namespace modes {
class RaceAttrColor;
}

namespace replay {

// One wall skill ("ui://Combat/Btn_WallSkill").
class CombatWallSkillIcon : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Combat/Btn_WallSkill";
  ~CombatWallSkillIcon() override;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CombatWallSkillIcon"; }
  void Dispose() override;

  void Init(int index, const SkillData& skill);
  void UpdateCooldown(const SkillProgress& progress);
  void UpdateEnergy(std::int32_t energy);
  void UpdateCastIndex(int index);
  // Moves to the point and scale over `duration` seconds; a running move stops first.
  void MoveTo(platform::Vector2 position, float scale, float duration);
  void StopMoving();

  platform::GLoader* icon = nullptr;
  platform::GTextField* id = nullptr;
  platform::GTextField* num = nullptr;
  platform::GProgressBar* cdBar = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* select = nullptr;
  std::shared_ptr<const config::CombatSkill> _config;
  int Index = 0;
  std::int32_t _energy = 0;

 private:
  std::shared_ptr<platform::GTweener> _move, _scale;
};

// The attacking wall's skills ("ui://Combat/Unit_WallSkill"): the next skill to cast first,
// at the larger scale, the others below it.
class CombatWallSkillPanel : public platform::GComponent, public ICombatWallSkillPanel, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Combat/Unit_WallSkill";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CombatWallSkillPanel"; }

  void Init(const Skills& skills, std::int32_t energyMax) override;
  void UpdateEnergy(std::int32_t energy) override;
  void UpdateSkillCooldown(int index, const SkillData& skillData) override;
  void UpdateCastIndex(int index, int count) override;
  static platform::Vector2 GetSkillIconPos(int index);

  platform::GProgressBar* energyBar = nullptr;
  platform::GTextField* txtEnergy = nullptr;
  platform::Controller* isEnergyFull = nullptr;
  platform::Controller* state = nullptr;
  std::vector<CombatWallSkillIcon*> _list;
  std::int32_t _energyMax = -1;
  std::int32_t _energy = -1;
  int _nextCastIndex = 0;

 private:
  void Rotate();
};

// A player's plate ("ui://Combat/Unit_PlayerAttack", "ui://Combat/Unit_PlayerDefense").
class UnitCombatPlayerInfo : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitCombatPlayerInfo"; }
  void Assign(const pbproto::CombatRecordPlayerInfo& info);

  platform::GComponent* head = nullptr;
  platform::GTextField* playerName = nullptr;
  platform::GTextField* serverName = nullptr;
};

class CombatDialog : public ui::UIDialog, public ICombatDialogView {
 public:
  std::string BindClassName() const override { return "CombatDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;

  void Assign(ICombatWorld& world) override;
  void Shutdown() override;
  platform::GComponent* WallSkillsPanel() override { return wallskillsPanel; }

  void OnClickSkip();
  void OnClickInfo();
  void OnClickGroupAttr();
  void UpdateTime(float time);
  void UpdateSkipTime(int second);

  platform::GButton* btnSkip = nullptr;
  platform::GButton* btnInfo = nullptr;
  platform::GObject* btnChat = nullptr;
  platform::GTextField* time = nullptr;
  platform::GTextField* skipTime = nullptr;
  platform::Controller* skipTimeCtrl = nullptr;
  platform::GTextField* title = nullptr;
  platform::GComponent* btnGroupAttr = nullptr;
  CombatWallSkillPanel* wallskillsPanel = nullptr;
  platform::GComponent* _playerInfoPanel = nullptr;
  ICombatWorld* _world = nullptr;
  item::UnitRaceAttr _groupAttr;
  // The race slots add1 ... add5 of the attribute button, driven by _groupAttr.
  std::array<std::shared_ptr<modes::RaceAttrColor>, 5> _groupAttrSlots{};
  std::vector<std::int32_t> _groupAttrList;
  float _updateTime = 0;
  int _updateSkipSeconds = 0;

 private:
  void UpdateGroupAttr();
  void UpdatePlayerInfo();
  std::vector<std::int32_t> AttackerHeroIds() const;
  std::shared_ptr<platform::GObject> _playerInfoHolder;
};

class CombatInfoBuffItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Combat/Unit_Info_CombatItem";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CombatInfoBuffItem"; }
  void Assign(const BuffData& buff);

  platform::GTextField* name = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GTextField* count = nullptr;
  platform::GLoader* icon = nullptr;
};

class CombatInfoDialog : public ui::UIDialog {
 public:
  static constexpr const char* HeroCellUrl = "ui://Combat/Unit_InfoHero";
  std::string BindClassName() const override { return "CombatInfoDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void OnClose() override;

  void Assign(ICombatWorld* world);
  void OnPageChanged();
  void OnHeroClick(int index);
  void Refresh();

  platform::GComponent* widget = nullptr;
  platform::GButton* btnClose = nullptr;
  platform::GList* heroList = nullptr;
  platform::GList* buffList = nullptr;
  platform::Controller* page = nullptr;
  platform::Controller* ctrlEmpty = nullptr;
  int _selectedHero = 0;
  ICombatWorld* _world = nullptr;
  std::vector<pbproto::CombatHero> _heroes;
  std::vector<BuffData> _buffs;
  int refreshCount = 0;

 private:
  void RefreshHeroes();
  void RefreshBuffs();
  void RefreshEmpty();
  void RenderHero(int index, platform::GObject* cell);
};

// Binds the combat screen's package items to their classes and registers both dialogs.
void RegisterCombatScreens();

}  // namespace replay
