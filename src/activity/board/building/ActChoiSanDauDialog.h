// The building board's main screen: the 4 × 4 board, the shop of buildings, the player's currency
// and points, the round track with its rewards, the countdowns of the round and the activity,
// and the buttons for the handbook, the replay, the rules, the servers and the income badges.
// Shop cards dragged onto a free cell buy; buildings dragged onto a free cell move, onto an equal
// building merge. Once the day's god round has come it plays the god's walk, once a day. It
// polls ChoiSanDauData every frame; every outcome comes from the server's pushes.
//
//   ui::UIHelper::OpenDialog<activity::ActChoiSanDauDialog>("ActChoiSanDauDialog", activity::ActParam(seasonId));
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/board/building/ChoiSanDauGrid.h"
#include "contest/arena/CommonRewardCamp.h"
#include "ui/DragDropSpineManager.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace widget {
class MoneyResItem;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget
namespace config {
class ActivitySeason;
class ActivityWealthRound;
}  // namespace config

namespace activity {

class ActivitySystemFuncList;
class MillionaireHero;

// A shop card: one offer with its price; dragged onto a free cell it buys.
class ActBuildShopItem : public platform::GComponent, public ui::IBindable, public IDragItem {
 public:
  static constexpr const char* kUrl = "ui://Activity1017_ChoiSanDau/Unit_card";

  using GComponent::GComponent;
  static void Register(const std::string& url = kUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ActBuildShopItem"; }
  const char* TypeName() const override { return "ActBuildShopItem"; }

  void Assign(const config::ActivityWealthBuilding* table, const pbproto::WealthBuildingBuyInfo& data);

  void SetDragStart() override {}
  std::int32_t GetButIndex() override { return -1; }
  const config::ActivityWealthBuilding* GetTable() override { return _table; }
  bool CheckCanDrag(bool haveFree) override;
  std::int32_t GetIndex() override { return _data.Index; }

  platform::Controller* _state = nullptr;
  platform::Controller* _grade = nullptr;
  platform::Controller* _buystate = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::GLoader* _costIcon = nullptr;
  platform::GLoader* _spine = nullptr;
  platform::GButton* _info = nullptr;
  pbproto::WealthBuildingBuyInfo _data;
  const config::ActivityWealthBuilding* _table = nullptr;
  // The main screen's page argument, for the details screen.
  std::optional<ActParam> _actParam;
};

// The round track: its boxes are "Btn_Gift5" of the screen's package; it refreshes its progress
// once a server second.
class RewardTop : public contest::CommonRewardCamp {
 public:
  std::string BindClassName() const override { return "RewardTop"; }
  std::string OnItemProvider(int index) override;
  // The per-frame step.
  void Step();

  std::string package;
  std::int64_t nextMinute = 0;
};

class ActChoiSanDauDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ActChoiSanDauDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  // The season's nested tables (the buildings' levels, the rounds) before the board first shows.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Refresh();
  void ShowBuild();
  void SetStarCome();
  void ShowShop();
  void RenderListItem(int index, platform::GObject* item);
  void ShowRoundInfo();
  void ShowRewardCamp();
  void OnItemDragStart(platform::EventContext& context, IDragItem& item);
  void dragMove();
  void dragEnd();
  // The god's walk of today: its route, the cells under construction emptied first.
  void SetGoals();
  void CheckPlayBack();
  void ClickPlayback();
  void ClickRule();
  void ShowRuler();
  void CheckSettlement();
  void ToggleScore();

  // The server-zone hour has reached the day's last round (the god's).
  bool AfterGodHour() const;

  platform::GComponent* widget = nullptr;
  platform::GList* list = nullptr;
  std::shared_ptr<ActivitySystemFuncList> funcList;
  platform::GLoader3D* dragItem = nullptr;
  platform::GButton* _refreshBtn = nullptr;
  platform::GButton* _handbook = nullptr;
  platform::GButton* _playbackBtn = nullptr;
  platform::GButton* _rule = nullptr;
  platform::GButton* _serverbtn = nullptr;
  platform::GButton* _showBtn = nullptr;
  std::shared_ptr<RewardTop> _rewardTop;
  platform::GTextField* _pointsNum = nullptr;
  platform::GLoader* _pointsIcon = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::shared_ptr<widget::TimeFieldCountDown> _roundTime;
  platform::Controller* _state = nullptr;
  platform::Controller* _show = nullptr;
  platform::GLoader3D* _lipaozhuhe = nullptr;
  widget::MoneyResItem* _money1 = nullptr;
  widget::MoneyResItem* _money2 = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  MillionaireHero* _hero = nullptr;

  // The cells and the walk (grids, PosIds, comeData, ALLCount, FinalSpeed).
  ChoiSanDauWalk walk;
  std::unique_ptr<ui::DragDropSpineManager> dragMgr;
  ChoiSanDauGrid* _oldGrids = nullptr;
  ChoiSanDauData* _data = nullptr;
  std::vector<pbproto::WealthBuildingBuyInfo> _shopData;
  std::vector<const config::ActivityWealthRound*> _rewardData;
  // The season's row as the season table holds it now, looked up on each use so a reload between
  // the drawing and a tap or a list render reads the new load's nested tables.
  const config::ActivitySeason* Table() const;
  // The dragged building's kind and level (0 for none); its row is looked up on each use, so a drop
  // after a reload of the season's building table sends the new load's row.
  std::int32_t _moveBuildingId = 0;
  std::int32_t _moveLevel = 0;
  // The dragged building's row as the season's table holds it now; none when gone.
  const config::ActivityWealthBuilding* MoveRow() const;
  std::int32_t CurIndex = 0;
  bool haveFree = false;
  std::int32_t butIndex = -1;
  float heroInitX = 0;
  float heroInitY = 0;
  ActParam _actParam;
  bool OpenPlayBack = false;
  std::int32_t RefreshId = 0;
  std::int32_t RefreshNum = 0;

 private:
  ChoiSanDauGrid* DropTarget();
};

}  // namespace activity
