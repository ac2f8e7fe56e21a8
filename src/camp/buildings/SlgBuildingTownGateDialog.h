// The town gate's screen: the upgrade dialog base with four panels switched by a tab list: the
// hit-point status (SlgTownGateStatus, with the repair popup GateTip), the defence team
// (SlgTownGateBeast), the flag slots and, from season 5, the parts. Between the server's pushes
// the status panel extrapolates the hit points from the last gate record, the gate's level row
// and the player's additions, and recomputes itself at the next burn or recovery tick.
//
//   camp::CampDialogs::Open("SlgBuildingTownGateDialog", 10801).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "camp/buildings/SlgUpgradeDialog2.h"
#include "hero/data/HeroServices.h"
#include "ui/UIObjectWrap.h"
#include "widget/PopupWindow.h"

namespace config {
class CampRampartLevel;
}
namespace pbproto {
class CampRampartNotify;
}
namespace platform {
class Controller;
class GList;
class GProgressBar;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace camp {

enum class GateState : std::int32_t { Idle = 0, Boiling = 1, Broken = 2 };

// The recovery of one tick after the additions: `interval` seconds between ticks, `amount` hit
// points each.
struct GateRecovery {
  GateRecovery(std::int64_t interval, std::int64_t amount) : interval(interval), amount(amount) {}
  std::int64_t interval;
  std::int64_t amount;
};

// The extrapolated gate at one moment.
struct GateSnapshot {
  std::int64_t curHp = 0;
  GateState state = GateState::Idle;
  // Unix second of the next burn or recovery tick; 0 when nothing changes before the next push.
  std::int64_t refreshTime = 0;
};

// The hit-point rules of the town gate, apart from the widgets.
struct GateHpRules {
  // The hit points, state and next tick at `now` from the record (none: from 0 hit points).
  static GateSnapshot Extrapolate(const pbproto::CampRampartNotify* info, std::int64_t maxHp, GateRecovery rec, std::int64_t now);
  // Unix second at which the gate is whole again: 0 at full hit points or without any recovery.
  static std::int64_t RepairEnd(std::int64_t curHp, std::int64_t maxHp, GateRecovery rec, std::int64_t nextRefreshTime);
  // The recovery of a level row with the player's additions.
  static GateRecovery Recovery(const config::CampRampartLevel& cfg);
};

// The repair popup: the base recovery of the level and the time to full repair.
class GateTip : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_TownGate/GateTip";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GateTip"; }
  void Update() override;

  void Assgin(const config::CampRampartLevel& cfg, std::int64_t curHp, std::int64_t maxHp, std::int64_t nextRefreshTime);

  platform::GTextField* _healTxt = nullptr;
  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::int64_t endTime = 0;
};

class SlgTownGateStatus : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgTownGateStatus"; }
  void InitComponent() override;
  void Update() override;

  void Assign();
  void SetState();
  void SetLastRefreshTime();
  void ClickSmallBtn();
  // The gate's record, looked up at each use: a gate push replaces the node's record.
  static const pbproto::CampRampartNotify* Info();

  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _state2 = nullptr;
  GateTip* _popUp = nullptr;
  platform::GButton* _smallBtn = nullptr;

  std::int64_t refreshTime = 0;
  std::int64_t CurHp = 0;
  std::int64_t MaxHp = 0;
  GateState state = GateState::Idle;
  // The gate level whose CampRampartLevel row the status shows (0 before one is found); the row is
  // looked up on each use, so a reload of that table between the drawing and a tap is read afresh.
  std::int32_t cfgLevel = 0;
  // That row as the table holds it now; none when gone.
  const config::CampRampartLevel* Cfg() const;

 private:
  std::int64_t now_ = 0;
};

class SlgTownGateBeast : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgTownGateBeast"; }
  void InitComponent() override;

  void Assign();
  void RenderHero(int index, platform::GObject* role);
  void Formation();

  platform::GButton* _formation = nullptr;
  platform::GTextField* _brokenValue = nullptr;
  platform::GTextField* _numValue = nullptr;
  platform::GList* _heroList = nullptr;
  hero::HeroRecordList _heroInfos;
};

class SlgBuildingTownGateDialog : public SlgUpgradeDialog2 {
 public:
  SlgBuildingTownGateDialog();
  std::string BindClassName() const override { return "SlgBuildingTownGateDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void RefreshRedDot();
  void TabRender(int index, platform::GObject* button);
  void ShowDetail();
  void OpenFlagOverview();

  platform::GComponent* _widget = nullptr;
  platform::GObject* _flag = nullptr;
  std::shared_ptr<SlgTownGateBeast> _beast;
  std::shared_ptr<SlgTownGateStatus> _gateStatus;
  platform::GObject* _flagPopup = nullptr;
  platform::GButton* _overviewBtn = nullptr;
  platform::GObject* _part = nullptr;
  platform::GList* _tab = nullptr;
  platform::Controller* _levelUpRedDot = nullptr;
  platform::Controller* _townGateRedDot = nullptr;
  std::int32_t _slgBuildingId = 0;

 private:
  void AssignFlag();
  void AssignPart(bool freshShowState);
};

}  // namespace camp
