// The championship's knock-out schedule: one bracket of eight at a time, either a group of the
// first stage (players numbered 64 down to the group winner, 8) or the final bracket of the
// eight group winners (8 down to the champion, 1), and a second page with the player's own
// position (MyRoundComp), which a jump row naming the screen with the index "2" opens on. Every
// bracket cell is a ChampScheduleRole, every connector a ChampScheduleLine; the screen redraws
// whenever ChampPlayerData changes.
//
//   home::DialogByName::Open("ChampScheduleDialog").Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "item/SystemJumpHelper.h"
#include "net/messages/champ.pb.h"
#include "net/messages/combat.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GList;
class GObject;
}  // namespace platform
namespace social {
class UnitHead;
}
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class SystemFuncList;
class TimeFieldCountDown;
}  // namespace widget

namespace contest {

class MyRoundComp;

enum class ChampScheduleRoleType : std::int32_t { Up = 0, Bottom = 1, Win = 2 };

// The number of players left after a round (Round32 32 .. Champ 1; any other 0).
std::int32_t ChampPlayersAfter(pbproto::ChampCombatRoundType round);

// One bracket cell: a player of a match (Up: PlayerInfo1, Bottom: PlayerInfo2) or its winner slot.
class ChampScheduleRole : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://ChampSchedule/Unit_ScheduleRole";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChampScheduleRole"; }

  // A missing record, or one without both players, clears the cell to page 0.
  void Assign(const pbproto::ChampRoundInfo* record, ChampScheduleRoleType type);
  void SetNumber(int value);
  // The player the cell shows; null without a record.
  const pbproto::ChampPlayerInfo* Shown() const;
  void ClickHead();
  void ClickRecord();
  void ClickBet();
  void OpenGameOver(const std::vector<pbproto::CombatFrameInfo>& frameList,
                    const std::vector<pbproto::CombatRecordInfo>& recordList);

  platform::Controller* type = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* hasRecord = nullptr;
  platform::Controller* isMe = nullptr;
  platform::GTextField* number = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* name2 = nullptr;
  social::UnitHead* playerHead = nullptr;
  platform::GButton* btnBet = nullptr;
  platform::GButton* btnRecord = nullptr;
  std::optional<pbproto::ChampRoundInfo> info;
  ChampScheduleRoleType roleType = ChampScheduleRoleType::Up;
};

// One connector of the bracket: 0 no match, 1 unfinished, 2 its side won, 3 its side lost.
class ChampScheduleLine : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://ChampSchedule/Unit_ScheduleLine";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChampScheduleLine"; }
  void Assign(const pbproto::ChampRoundInfo* record, ChampScheduleRoleType type);

  platform::Controller* state = nullptr;
};

// One bracket of eight: cells "L_j" (level L, 2^L cells, level 3 the players, level 0 the
// winner) and connectors "lineL_j".
class ChampScheduleGroup : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "ChampScheduleGroup"; }
  void InitComponent() override;

  void Assign(int group, pbproto::ChampCombatRoundType round);
  void Refresh();
  void Refresh8();
  void Refresh2();
  void Refresh1();
  // The cell or connector of level `key` at zero-based `index`; null when absent.
  ChampScheduleRole* GetRole(int key, int index) const;
  ChampScheduleLine* GetLine(int key, int index) const;

  std::map<int, std::vector<ChampScheduleRole*>> guessRoles;
  std::map<int, std::vector<ChampScheduleLine*>> guessLines;
  int groupId = 0;
  pbproto::ChampCombatRoundType roundType = pbproto::ChampCombatRoundType::Round32;
  int baseNum = 64;

 private:
  void Fill(int level, int index, const pbproto::ChampRoundInfo* record, ChampScheduleRoleType type, int num);
  void FillLine(int level, int index, const pbproto::ChampRoundInfo* record, ChampScheduleRoleType type);
};

class ChampScheduleDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  // The schedule's feature buttons' layout group.
  static constexpr std::int32_t FuncGroupId = 25;
  // The page of `type` that shows the own-round panel.
  static constexpr int MyRoundPage = 2;

  std::string BindClassName() const override { return "ChampScheduleDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void OnUpdate() override;
  void JumpIndex(const std::string& index) override;

  void Show();
  void RefreshTime();
  void RefreshRedDot();
  void RefreshCurGroup();
  void RefreshGroupText();
  void ClickLeft();
  void ClickRight();
  void OnTab2Click(int index);
  void OnTab3Click(int index);
  void OnTypeChange();
  void RenderItem(int index, platform::GObject* item);
  // Reads the championship node and shows nothing.
  void ShowServer();

  int curGroupIndex = 1;
  pbproto::ChampCombatRoundType roundType = pbproto::ChampCombatRoundType::Round32;
  std::int64_t lastRefreshTime = 0;

  platform::Controller* type = nullptr;
  platform::GList* tabList2 = nullptr;
  platform::GList* tabList3 = nullptr;
  platform::GButton* btnLeft = nullptr;
  platform::GButton* btnRight = nullptr;
  platform::GTextField* groupText = nullptr;
  platform::GTextField* curGroup = nullptr;
  platform::GTextField* timeTitle = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> time;
  std::shared_ptr<widget::ButtonWithRedDot> myGroup;
  std::shared_ptr<widget::MoneyResWidget> money;
  std::shared_ptr<widget::SystemFuncList> tabBtns;
  platform::GButton* helpBtn = nullptr;
  platform::GButton* serverBtn = nullptr;
  std::shared_ptr<ChampScheduleGroup> group;
  std::shared_ptr<MyRoundComp> myRound;
};

// Registers the bracket cell and connector classes (and the line-up row of MyRoundComp).
void RegisterChampScheduleComponents();

}  // namespace contest
