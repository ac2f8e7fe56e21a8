// The battle experience screen: any battle started without the server from
// values typed in on one screen. Every hero of the Hero table whose initial
// star is above 3 can be seated; a seated hero's stars, level and attributes
// are edited in place (EditorHeroInfoTip); the fight builds the start data
// locally, hands it to BattleData and switches to the battle scene.
//
//   auto exp = co_await ui::UIHelper::OpenDialog<modes::BattleExperienceDialog>();
//   exp->_param1->Type("1001");  exp->_battleType->Pick(2);  exp->GoBattleWorld();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "modes/lineup/HeroGroupDialog.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GComboBox;
class GSlider;
class GTextInput;
}  // namespace platform

namespace modes {

// A line-up held for the experience battle only: never saved.
class BattleExperienceOperateData : public TempGroupOperateData, public IWallSkillGroupOperateData {
 public:
  explicit BattleExperienceOperateData(const std::vector<HeroRef>& heroSeat) { Init(heroSeat, false); }
  bool UpdateIsDirty() override;
  bool UpdateWallIsDirty();
  std::vector<std::int32_t> GetWallSkills() const override { return {_wallSkills.begin(), _wallSkills.end()}; }
  void SetWallSkill(std::int32_t index, std::int32_t skillId) override;
  pbproto::PlanDefine GetPlan() const { return _plane; }
  HeroRef GetHeroInfo(const std::string& heroUID) const;
  // The five seats in seat order, empty ones as none.
  std::vector<HeroRef> GetHeroesInfo() const { return {_infoArray.begin(), _infoArray.end()}; }

 private:
  pbproto::PlanDefine _plane{};
  std::array<std::int32_t, 3> _wallSkills{};
  bool _isWallDirty = false;
};

// The editor of one seated hero: its stars, level and force and its attribute rows.
class EditorHeroInfoTip : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EditorHeroInfoTip"; }

  void Assign(HeroRef heroInfo);
  void AddList();
  void MinusList();
  void RenderItem(int index, platform::GObject* item);
  void Saveinfo();
  // The attribute types' names in declaration order ("m_" or "_" dropped, first letter upper-case).
  static std::vector<std::string> GetSerializableFieldNames();
  static std::string FormatName(std::string name);

  platform::GTextInput* _star = nullptr;
  platform::GTextInput* _subStar = nullptr;
  platform::GTextInput* _awake = nullptr;
  platform::GTextInput* _grade = nullptr;
  platform::GTextInput* _skin = nullptr;
  platform::GTextInput* _level = nullptr;
  platform::GTextInput* _force = nullptr;
  platform::GButton* _addBtn = nullptr;
  platform::GButton* _minusBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GObject* _close = nullptr;
  HeroRef _heroinfo;
  std::vector<std::pair<std::int32_t, double>> _att;
  int Listcount = 0;
  std::vector<std::string> arry;
};

class BattleExperienceDialog : public HeroGroupDialog {
 public:
  std::string BindClassName() const override { return "BattleExperienceDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void Refresh() override;
  std::vector<hero::HeroWrapInfo> GetWrapInfosWhenRefresh(std::int32_t raceType) override;
  void OnClickHero(const std::string& heroUID, std::int32_t seatID) override;
  void OnClickSoldiersIcon(RoleLevel& cell, const std::string& heroUID, std::int32_t seatID) override;
  void OnRenderHero(RoleLevel& cell, const std::string& heroUID, std::int32_t seatID) override;
  virtual std::shared_ptr<BattleExperienceOperateData> GenOperateData();

  void GoBattleWorld();
  void SetBattleInitData();
  // Whole numbers of a list text split at the table list separators; other parts are dropped.
  static std::vector<std::int32_t> ParseIntArray(const std::string& text);
  // The battle type names offered, in value order.
  static const std::vector<std::string>& BattleTypeNames();

  platform::GTextInput* _timeScale = nullptr;
  platform::GTextInput* _param1 = nullptr;
  platform::GTextInput* _wallHp = nullptr;
  platform::GTextInput* _wallSkin = nullptr;
  platform::GTextInput* _Seed = nullptr;
  platform::GTextInput* _seaonId = nullptr;
  platform::GTextInput* _buffList = nullptr;
  platform::GTextInput* _enemybuffList = nullptr;
  platform::GTextInput* _wallList = nullptr;
  platform::GButton* _showHud = nullptr;
  // The drop-down of the battle types' names, in value order.
  platform::GComboBox* _battleType = nullptr;
  platform::GSlider* _hpBar = nullptr;
  EditorHeroInfoTip* _heroinfo = nullptr;
  platform::GButton* _fightBtn = nullptr;
  battle::BattleInitData initData;

 private:
  BattleExperienceOperateData* Data() const { return dynamic_cast<BattleExperienceOperateData*>(operateData.get()); }
};

}  // namespace modes
