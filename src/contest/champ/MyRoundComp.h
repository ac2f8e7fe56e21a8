// The schedule's own-round page: the player's qualifier rank, the last knock-out match of the
// player (both cells and the winner slot), a countdown to the rounds and the knock-out line-ups in
// their order (GroupList), which the player re-orders by dragging one line-up's handle onto
// another (ChampGroupOpeArea: both plans are swapped and saved; a drop on its own place or
// between items sends nothing).
//
//   myRound->Assign();   // when the page shows; it steps with the screen
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/HeroServices.h"
#include "net/messages/champ.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GList;
class GObject;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace contest {

class ChampScheduleLine;
class ChampScheduleRole;

// One knock-out line-up: its heroes, their power, its title and the drag handle.
class MyGroupItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://ChampSchedule/Unit_MyGroupItem";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MyGroupItem"; }

  void Assign(pbproto::PlanDefine planDefine);
  void SetTitle(int index);

  platform::GList* roleList = nullptr;
  platform::GTextField* fight = nullptr;
  platform::GTextField* title = nullptr;
  platform::Controller* state = nullptr;
  platform::GButton* switchbtn = nullptr;
  hero::HeroRecordList heroList;
  pbproto::PlanDefine type = pbproto::PlanDefine::PlaneDefineChampRound1;
  int Index = 0;
  platform::Vector2 uiInitPos;
  platform::Vector2 btnPos;
};

// Drags a line-up by its handle along y; a drop on another line-up swaps the two plans.
class ChampGroupOpeArea {
 public:
  void BindComponent(std::vector<MyGroupItem*> pages, std::vector<pbproto::PlanDefine> pageMenu);
  void Init();
  void OnDragStart(int index);
  void OnDragMove(int index);
  void OnDragEnd(int index);
  // The other item whose vertical span [y - height / 2, y + height / 2] holds pos.y and whose
  // centre is nearest (ties keep the lower index), or -1.
  int TestCollide(int butIndex, platform::Vector2 pos) const;
  void SwitchGroup(int oneIndex, int twoIndex);

  std::vector<MyGroupItem*> pages;
  std::vector<pbproto::PlanDefine> pageMenu;
  int hitIndex = -1;

 private:
  MyGroupItem* Item(int index) const;
  std::vector<bool> _dragging;
};

// The knock-out line-ups in child order, redrawn when the heroes change.
class GroupList : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "GroupList"; }
  void InitComponent() override;
  void Update() override;
  void Assign(const std::vector<pbproto::PlanDefine>* plans);

  std::vector<pbproto::PlanDefine> planDefines;
  std::vector<MyGroupItem*> myGroupItems;
  std::unique_ptr<ChampGroupOpeArea> area;
  bool isInit = false;
};

class MyRoundComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "MyRoundComp"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Update() override;

  void Assign();
  void RefreshRank(std::int32_t rank);
  void RefreshState();
  void RefreshStateEmpty();
  void RefreshBattle();
  void RefreshRedDot();
  void OnSet();

  platform::Controller* state = nullptr;
  platform::GTextField* rankTex = nullptr;
  platform::GButton* fightBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> setBtn;
  std::shared_ptr<widget::ButtonWithRedDot> groupBtn;
  std::shared_ptr<GroupList> group;
  std::shared_ptr<widget::TimeFieldCountDown> time;
  ChampScheduleRole* champMe = nullptr;
  ChampScheduleRole* champOther = nullptr;
  ChampScheduleRole* champWin = nullptr;
  ChampScheduleLine* lineMe = nullptr;
  ChampScheduleLine* lineOther = nullptr;
  std::string myUid;
  std::optional<pbproto::ChampRoundInfo> info;
};

}  // namespace contest
