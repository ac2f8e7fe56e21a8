// The screen of one pit of the mining contest: its mine, number, occupant, clan, accrued output,
// rate, loot and protection, and the action that fits the pit: attack another player's pit,
// occupy a free one or recall the player's own line-up; beside it scouting and renewal. The
// occupant's line-up shows in EnemyInfo, the line-up to send (a season line-up in no pit) in
// MeInfo. Opened by LodeHelper::GoFight inside the play window, then Assgin(id, slot, index).
//
//   dialog->Assgin(3, 1, 0);   // mine 3, slot 1, pit 0 (shown as 1)
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/hero.pb.h"
#include "net/messages/mining.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GComboBox;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget
namespace social {
class UnitHead;
}

namespace contest {

// The occupant's line-up: hero cells, power, and the wall skills once scouted.
class EnemyInfo : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/EnemyInfo";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "EnemyInfo"; }
  const char* TypeName() const override { return "EnemyInfo"; }
  void Assign(const pbproto::MiningPlayerInfo& data, bool canCheck);

  platform::Controller* _state = nullptr;
  platform::GList* _bglist = nullptr;
  platform::GList* _rolelist = nullptr;
  platform::GTextField* _fight = nullptr;
  platform::GButton* _wall = nullptr;
  std::vector<pbproto::HeroInfo> heroList;
  std::vector<std::int32_t> wallIds;
  bool cancheck = true;
};

// The line-up the player sends: the season's mining line-ups that are in no pit (the pit's own
// line-up on the player's pit), chosen in a drop-down.
class MeInfo : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Lode/MeInfo";
  static void Register(const std::string& url = ComponentUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MeInfo"; }
  const char* TypeName() const override { return "MeInfo"; }
  // The number of line-ups offered.
  std::int32_t Assign(const pbproto::MiningPlayerInfo& data);
  // The offered line-up chosen; null when none is offered.
  const pbproto::PlanInfo* Chosen() const;

  platform::Controller* _state = nullptr;
  platform::Controller* _check = nullptr;
  platform::GList* _bglist = nullptr;
  platform::GList* _rolelist = nullptr;
  platform::GTextField* _fight = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GComboBox* _combo = nullptr;
  platform::GButton* _checkBtn = nullptr;
  std::vector<pbproto::HeroInfo> heroList;
  std::vector<pbproto::PlanDefine> CheckGroup;
  bool isMe = false;
  std::vector<pbproto::PlanInfo> ShowGroup;
  std::int32_t curIndex = 0;

 private:
  void ShowChosen();
};

class LodeFightDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "LodeFightDialog";
  static constexpr const char* kCheckPlanKey = "LodeViewCheckPlan";

  std::string BindClassName() const override { return "LodeFightDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assgin(std::int32_t Id, std::int32_t Slot, std::int32_t Index);
  // The renewal with `num` items (the item use dialog's action).
  void SendReq(const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t selectItemID);
  static bool GetSelect();
  static void SetSelect(bool isSelect);

  void ClickFight();
  void ClickCheck();
  void ClickInfo();
  void OnClickedMask();
  void Renewal();

  platform::GTextField* _title = nullptr;
  platform::GTextField* _title1 = nullptr;
  platform::GTextField* _clanname = nullptr;
  platform::GTextField* _count = nullptr;
  platform::GTextField* _produces = nullptr;
  platform::GTextField* _loot = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GTextField* _freeTime = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _protectTime;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _fight = nullptr;
  platform::GButton* _check = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _renewal = nullptr;
  social::UnitHead* _role = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _info = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _fightcost;
  std::shared_ptr<widget::UnitConsumeAsset> _checkcost;
  std::shared_ptr<widget::MoneyResWidget> _money;
  EnemyInfo* _enemy = nullptr;
  MeInfo* _me = nullptr;
  platform::Controller* _protect = nullptr;

  std::int32_t _id = 0;
  std::int32_t _slot = 0;
  std::int32_t _index = 0;
  std::int64_t _Count = 0;
  bool _canCheck = true;
  std::optional<pbproto::MiningPlayerInfo> data;
  std::int32_t _visibleFrame = -1;
  std::int32_t _showGroupCount = 0;
  std::int64_t _lootCount = 0;
  std::int64_t nextMinute = 0;
  bool enoughFight = false;
  bool enoughCheck = false;

 private:
  int _stageListener = -1;
  void Show();
  void ShowBase();
  void ShowCosts();
  void ShowCounts();
  platform::Task<> RenewalItems();
  void Fight(pbproto::PlanDefine plan);
};

}  // namespace contest
